/*
 * Seats a driver in a car and drives the car to the window and away again. Both moves are tweens
 * of the car's transform that end by raising a hub event, which is how listeners learn of an
 * arrival. The driver's animator is found when the skin is seated; until then Trigger does
 * nothing.
 */
#include "minigames/counter/drivethru/drive_thru_customer.hpp"

#include <string>

#include "minigames/counter/drivethru/drive_thru_event_manager.hpp"
#include "minigames/counter/kit/customer_factory.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/resources/resources.hpp"
#include "platform/tween/tweens.hpp"

namespace counter {

platform::Animator* DriveThruCustomer::animator() const { return _animator.Get(); }

platform::Transform* DriveThruCustomer::skinParent() const {
    platform::GameObject* g = _skinParent.Get();
    return g ? &g->transform() : nullptr;
}

void DriveThruCustomer::Init(std::string_view skinTemplate) {
    // A withdrawal's amount: never a multiple of 5, so $1 bills are always needed.
    Data = CustomerFactory::Instance().GetRandomCustomerData(ProcessType::Withdraw);
    SetSkin(skinTemplate);
}

void DriveThruCustomer::SetSkin(std::string_view skinTemplate) {
    platform::Transform* parent = skinParent();
    if (!parent) {
        platform::Log::Error("drive-thru car \"" + gameObject().name() + "\" has no seat for its driver");
        return;
    }
    platform::GameObject* skin = platform::Resources::Instantiate(skinTemplate, parent);
    if (!skin) return;
    // The skin is a child of the seat, so a zero offset and unit scale put it exactly where the
    // seat is, whatever the template was saved with.
    skin->transform().SetLocalPosition({0, 0, 0});
    skin->transform().SetLocalScale({1, 1, 1});
    _animator = parent->gameObject().GetComponentInChildren<platform::Animator>();
    if (platform::Animator* a = _animator.Get()) a->SetController(_driveThruAnimatorController);
    else platform::Log::Warning("drive-thru driver \"" + skin->name() + "\" has no animator");
}

void DriveThruCustomer::Trigger(const char* trigger) {
    if (platform::Animator* a = _animator.Get()) a->SetTrigger(trigger);
}

void DriveThruCustomer::MoveToCounter() {
    // From the spawn point at x -8.139 to 0.12 is 8.259 units in 1.5 s, slowing towards the
    // window.
    platform::Move(transform(), COUNTER_POSITION, MOVE_TO_COUNTER_DURATION)
        .SetEase(platform::Ease::OutCirc)
        .OnComplete([this] {
            Trigger(TRIGGER_IDLE);
            if (DriveThruEventManager* hub = DriveThruEventManager::Instance()) hub->CustomerReachedToCounter.Raise(*this);
        });
}

void DriveThruCustomer::MoveToExit() {
    Trigger(TRIGGER_DRIVING);
    // The same 8.259 units, from x 0.12 to 8.379, but in 1 s and gathering speed.
    platform::Move(transform(), EXIT_POSITION, MOVE_TO_EXIT_DURATION)
        .SetEase(platform::Ease::InCirc)
        .OnComplete([] {
            if (DriveThruEventManager* hub = DriveThruEventManager::Instance()) hub->CustomerReachedExit.Raise();
        });
}

}  // namespace counter

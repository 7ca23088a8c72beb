/*
 * Runs a counter customer from entrance to exit. The template's scene data is set first, then Init
 * and SetSkin, and only then may Start run, because StartUp searches the skin for the hand bone
 * and reads the request. Each walk is a chain of tweens: turn, walk, then a callback that reports
 * to the BankEventManager. Subclasses change positions and reactions through the virtual hooks,
 * while Move keeps the sequence itself.
 */
#include "minigames/counter/kit/customer.hpp"

#include "core/helpers/extension_methods.hpp"
#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/customer_animaton_event_handler.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "platform/animator/animator.hpp"
#include "platform/camera/camera.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/resources/resources.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace counter {

using platform::Quat;
using platform::Vec3;

void Customer::SetSkinParent(platform::Transform& skinParent) { _skinParent = &skinParent.gameObject(); }

void Customer::SetAnimatorController(std::shared_ptr<const platform::AnimatorController> controller) {
    _animatorController = std::move(controller);
}

void Customer::SetPhotoCam(platform::Camera& camera, int width, int height) {
    _photoCam = &camera;
    _photoWidth = width;
    _photoHeight = height;
}

CustomerData& Customer::Data() const {
    // Never handed out empty: a customer made outside the factory still reads as a record.
    if (!data) const_cast<Customer*>(this)->data = std::make_shared<CustomerData>();
    return *data;
}

platform::Animator* Customer::animator() const { return _animator.Get(); }

platform::Transform* Customer::skinParent() const {
    platform::GameObject* g = _skinParent.Get();
    return g ? &g->transform() : nullptr;
}

platform::Transform* Customer::grabReferenceBone() const {
    platform::GameObject* g = _grabReferenceBone.Get();
    return g ? &g->transform() : nullptr;
}

// Must come before Start, which writes the photo into this record and hands out bills by its Type;
// a record swapped in later would have neither.
void Customer::Init(std::shared_ptr<CustomerData> customerData) { data = std::move(customerData); }

void Customer::SetSkin(std::string_view skinTemplate) {
    platform::Transform* parent = skinParent();
    if (!parent) {
        platform::Log::Error("customer \"" + gameObject().name() + "\" has no skin parent");
        return;
    }
    platform::GameObject* skin = platform::Resources::Instantiate(skinTemplate, parent);
    if (!skin) return;
    skin->transform().SetLocalPosition({0, 0, 0});
    skin->transform().SetLocalScale({1, 1, 1});
    // Searched from the skin parent down, so the animator may sit anywhere inside the skin.
    // Without one, later animation requests do nothing.
    auto* animator = parent->gameObject().GetComponentInChildren<platform::Animator>(true);
    if (!animator) {
        platform::Log::Error("customer skin \"" + std::string(skinTemplate) + "\" has no animator");
        return;
    }
    animator->SetController(_animatorController);
    _animator = animator;
    // Goes on the animator's own object, because the handler looks for the animator there when it
    // wakes.
    animator->gameObject().AddComponent<CustomerAnimatonEventHandler>();
}

void Customer::Turn(const Quat& rotation, std::function<void()> then) {
    platform::Tween turn = platform::RotateQuaternion(transform(), rotation, TURN_DURATION);
    if (then) turn.OnComplete(std::move(then));
}

void Customer::Move(Vec3 target, float duration, std::function<void()> callback) {
    // A new walk replaces the one under way rather than fighting it.
    platform::KillTweensOf(gameObject());
    // Covers the turn as well as the walk, so with WALK_DURATION the customer counts as walking
    // for 0.2 + 1.0 seconds.
    _walking = true;
    const Vec3 from = transform().position();
    Turn(platform::LookRotation(target - from, Vec3(0, 1, 0)), [this, target, duration, callback = std::move(callback)] {
        OnWalkTurnFinished();
        SetAnimationState(CustomerAnimationState::Walk);
        platform::Move(transform(), target, duration).SetEase(platform::Ease::Linear).OnComplete([this, callback] {
            // Cleared before the callback: if that starts another Move, its true must not be
            // overwritten.
            _walking = false;
            OnWalkFinished(callback);
        });
    });
}

void Customer::OnWalkTurnFinished() {
    // Resets the skin to its parent's heading, so the figure faces the way the root has just
    // turned.
    if (platform::Animator* a = animator()) a->transform().SetLocalRotation(Quat(1, 0, 0, 0));
}

void Customer::OnWalkFinished(const std::function<void()>& callback) {
    if (callback) callback();
    SetAnimationState(CustomerAnimationState::Idle);
}

void Customer::MoveToCounter() {
    Move(CounterPosition(), WALK_DURATION, [this] { OnReachedCounter(); });
}

void Customer::MoveToExit() {
    Move(ExitPosition(), WALK_DURATION, [this] { OnReachedExit(); });
}

void Customer::MoveToExit(bool stamp) {
    // Picks between the fixed positions and bypasses the virtual ExitPosition, unlike the overload
    // without an argument.
    Move(stamp ? EXIT_POSITION_APPROVED : EXIT_POSITION, WALK_DURATION, [this] { OnReachedExit(); });
}

// The step counts from where the customer is now, so call it when standing: from z = 20 it leads
// to 30, but from halfway through a step it would end between slots.
void Customer::MoveToNextSlot() { Move(transform().position() + NEXT_SLOT_STEP, WALK_DURATION); }

void Customer::SetAnimationState(CustomerAnimationState state) {
    if (platform::Animator* a = animator()) a->SetTrigger(CustomerAnimationTrigger(state));
}

void Customer::OnReachedCounter() {
    // The camera's position read as a direction from the origin, at the customer's own height.
    Vec3 facing = transform().forward();
    if (platform::Camera* cam = platform::Camera::main()) {
        const Vec3 camPos = cam->transform().position();
        facing = Vec3(camPos.x, transform().position().y, camPos.z);
    }
    // Without a main camera the customer keeps its heading. The event below is raised as this turn
    // starts, not when it ends.
    Turn(platform::LookRotation(facing, Vec3(0, 1, 0)), {});
    if (BankEventManager* hub = BankEventManager::Instance()) hub->CustomerReachedToCounter.Raise(*this);
}

void Customer::OnReachedExit() {
    // Listeners hear of the exit before the customer is destroyed.
    if (BankEventManager* hub = BankEventManager::Instance()) hub->CustomerReachedExit.Raise();
    Destory();
}

void Customer::Grab(platform::Transform& objectToBeGrabbed) {
    platform::Transform* hand = grabReferenceBone();
    if (!hand) {
        platform::Log::Warning("customer \"" + gameObject().name() + "\" has no hand bone \"" + GRAB_BONE_NAME +
                               "\"; it holds the object at its root");
        hand = &transform();
    }
    objectToBeGrabbed.SetParent(hand, true);
    // Local values are set after parenting, so they count from the hand and replace the pose the
    // object had before.
    objectToBeGrabbed.SetLocalPosition(GRAB_LOCAL_POSITION);
    objectToBeGrabbed.SetLocalRotation(Quat(1, 0, 0, 0));
}

void Customer::Destory() { platform::Destroy(gameObject()); }

void Customer::Start() { StartUp(); }

void Customer::StartUp() {
    // The bone comes first because GiveBills grabs with it. If it isn't found, Grab falls back to
    // the root.
    if (platform::Transform* bone = core::ExtensionMethods::FindChildByRecursion(skinParent(), GRAB_BONE_NAME))
        _grabReferenceBone = &bone->gameObject();
    Data().IdPhoto = CapturePhoto();
    if (Data().Type == ProcessType::Deposit) GiveBills();
}

void Customer::GiveBills() {
    platform::GameObject& bills = gameObject().world().CreateObject(BILLS_OBJECT_NAME);
    billsParent = &bills;
    for (int i = 0; i < DEPOSIT_BILL_COUNT; ++i) {
        platform::GameObject* bill = MoneyFactory::Instance().CreateMoney(MoneyType::BillOne);
        // A failed bill ends the loop, leaving a shorter stack instead of one with gaps.
        if (!bill) break;
        bill->transform().SetParent(&bills.transform(), true);
        // The parent still stands at the origin, so this is the bill's place in the stack.
        bill->transform().SetPosition({0, MoneyFactory::MONEY_THICKNESS * static_cast<float>(i), 0});
    }
    // Only now does the finished stack move to the hand; doing so earlier would break the world
    // positions set above. The quarter turn has to follow, as Grab resets the local rotation.
    Grab(bills.transform());
    bills.transform().SetLocalEulerAngles({0, 90, 0});
}

std::shared_ptr<PhotoTexture> Customer::CapturePhoto() {
    if (!_photoCam) {
        platform::Log::Warning("customer \"" + gameObject().name() + "\" has no photo camera; its ID shows no photo");
        return nullptr;
    }
    // One picture per customer, named after the customer so the card can show it.
    const platform::Handle h = handle();
    // Index 7 with generation 2 gives "IdPhoto_7_2". The generation keeps names apart when an
    // index is used again.
    return std::make_shared<PhotoTexture>("IdPhoto_" + std::to_string(h.index) + "_" + std::to_string(h.generation),
                                     _photoWidth, _photoHeight);
}

}  // namespace counter

/*
 * Turns a loaded pile of bills into banded stacks. Init builds the pile and listens to the hub;
 * Count starts a routine that makes a stack, takes bills off the top of the pile one at a time,
 * launches each towards its place and finally closes the stack. The scene data must be set before
 * Init, and LateUpdate steps the flights the routine has launched. The button press handled here
 * is only animation: the count itself comes from the task controller.
 */
#include "minigames/desk/countsort/count_sort_counting_machine.hpp"

#include <cstdio>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/desk/countsort/count_sort_event_manager.hpp"
#include "minigames/desk/countsort/count_sort_money_stack.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tweens.hpp"

namespace desk {

using platform::Vec3;

void CountSortCountingMachine::SetSceneData(SceneData data) { _scene = std::move(data); }

void CountSortCountingMachine::Awake() {
    _countStartAngles = platform::EulerToQuat(COUNT_START_ANGLES);
    _countEndAngles = platform::EulerToQuat(COUNT_END_ANGLES);
    _moneyStack.reserve(MAX_LOAD);
}

std::string CountSortCountingMachine::ScreenText(int bills) {
    char text[16];
    // One bill gives "$010" and 99 give "$990"; the zeros only pad, so 100 bills would read
    // "$1000".
    std::snprintf(text, sizeof text, "$%03d", bills * 10);
    return text;
}

void CountSortCountingMachine::Init(int amount) {
    Load(amount);
    // Listeners from an earlier Init are dropped first, so one press is not handled twice.
    _hubSubscriptions.Clear();
    CountSortEventManager* hub = CountSortEventManager::Instance();
    if (!hub) {
        platform::Log::Error("count sort machine found no count sort event manager");
        return;
    }
    _hubSubscriptions += hub->CountButtonPressed.Add([this] { OnCountButtonPressed(); });
    _hubSubscriptions += hub->AllStacksPlaced.Add([this] { OnAllStacksPlaced(); });
}

void CountSortCountingMachine::Load(int amount) {
    const platform::GameObject* ref = _scene.moneyLoadRef.Get();
    if (!ref) platform::Log::Error("count sort machine has no load reference; loading at the machine");
    _loadRefPos = ref ? ref->transform().position() : transform().position();
    _countStartPos = Vec3(_loadRefPos.x, COUNT_START_HEIGHT, _loadRefPos.z);
    // The constant packs height and depth into a Vec2: its x, 5.961, becomes the world y, and its
    // y, -0.243, becomes the world z.
    _countEndPosBase = Vec3(_loadRefPos.x, COUNT_END_HEIGHT_Z.x, COUNT_END_HEIGHT_Z.y);
    _moneyStack.clear();
    const platform::Quat rotation = platform::EulerToQuat(LOADED_BILL_ANGLES);
    for (int i = 0; i < amount; ++i) {
        platform::GameObject* bill = counter::MoneyFactory::Instance().CreateMoney(counter::MoneyType::BillTen);
        if (!bill) break;
        bill->transform().SetRotation(rotation);
        // Bill i lies i thicknesses above the reference, so the last one added is the top of the
        // pile.
        bill->transform().SetPosition(_loadRefPos + Vec3(0, 1, 0) * (counter::MoneyFactory::MONEY_THICKNESS * static_cast<float>(i)));
        _moneyStack.emplace_back(bill);
    }
    UpdateScreen(0);
}

void CountSortCountingMachine::OnCountButtonPressed() {
    platform::GameObject* button = _scene.runButton.Get();
    if (!button) return;
    platform::Transform& t = button->transform();
    // Only y and z are animated; x is kept from the scene. As with the count position, the YZ
    // constants hold y in their x and z in their y.
    const float x = t.localPosition().x;
    // A press during the last animation replaces it, so two sequences never pull the button
    // different ways.
    platform::KillTweensOf(*button);
    platform::NewSequence(*button)
        .Append(platform::LocalMove(t, {x, BUTTON_PRESSED_YZ.x, BUTTON_PRESSED_YZ.y}, BUTTON_PRESS_DURATION))
        .Append(platform::LocalMove(t, {x, BUTTON_RELEASED_YZ.x, BUTTON_RELEASED_YZ.y}, BUTTON_RELEASE_DURATION));
}

void CountSortCountingMachine::OnAllStacksPlaced() { _isEnabled = false; }

void CountSortCountingMachine::Count(int amount) {
    if (_isEnabled) StartRoutine(Counting(amount));
}

// Takes from the back of the list, which is the top of the pile, and returns null only when the
// pile is used up.
platform::GameObject* CountSortCountingMachine::PopBill() {
    // A bill destroyed by something else is passed over, never counted.
    while (!_moneyStack.empty()) {
        platform::GameObject* bill = _moneyStack.back().Get();
        _moneyStack.pop_back();
        if (bill) return bill;
    }
    return nullptr;
}

platform::Routine CountSortCountingMachine::Counting(int amount) {
    platform::GameObject* made = platform::Resources::Instantiate(_scene.stackTemplate, nullptr, _countEndPosBase);
    CountSortMoneyStack* created = made ? made->GetComponent<CountSortMoneyStack>() : nullptr;
    if (!created) {
        platform::Log::Error("count sort machine: the stack template \"" + _scene.stackTemplate + "\" makes no money stack");
        co_return;
    }
    // The routine sleeps between bills and the stack may be destroyed meanwhile, so it is held by
    // a Ref and looked up again after each wait.
    platform::Ref<CountSortMoneyStack> stack = created;
    // Has to come before the first bill, since Init empties the stack's bill list.
    created->Init(amount);
    for (int i = 0; i < amount; ++i) {
        CountSortMoneyStack* s = stack.Get();
        if (!s) co_return;
        platform::GameObject* bill = PopBill();
        if (!bill) {
            platform::Log::Error("count sort machine ran out of bills after " + std::to_string(i) + " of " +
                                 std::to_string(amount));
            // Leaves the loop rather than the routine, so the bills already counted still get
            // their band.
            break;
        }
        s->AddBill(*bill);
        platform::Transform& st = s->transform();
        bill->transform().SetParent(&st, true);
        // Bill 0 lands on the stack's origin and bill i lies i thicknesses above it, worked out in
        // the stack's space and turned into a world position.
        const Vec3 landing = st.TransformPoint(Vec3(0, 1, 0) * (counter::MoneyFactory::MONEY_THICKNESS * static_cast<float>(i)));
        _flights.Launch(*bill, _countStartPos, st.rotation() * _countStartAngles, landing, st.rotation() * _countEndAngles,
                        BILL_COUNT_ANIMATION_DURATION);
        // Counts the bill as it leaves the pile, not as it lands.
        UpdateScreen(i + 1);
        core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Heavy);
        // Launches are at least 0.01 s apart and a flight takes 0.25 s, so one count has about 25
        // bills in the air at most, under MAX_IN_FLIGHT.
        co_await platform::Wait::Seconds(COOLDOWN);
    }
    // Longer than one flight, so the last bill has landed before the band closes round the stack.
    co_await platform::Wait::Seconds(BAND_DELAY);
    if (CountSortMoneyStack* s = stack.Get()) s->CloseStack();
}

void CountSortCountingMachine::LateUpdate() { _flights.Step(platform::Time::deltaTime(), platform::Time::frameCount()); }

void CountSortCountingMachine::UpdateScreen(int bills) {
    if (platform::Visual* screen = _scene.machineScreen.Get()) screen->SetLabel(ScreenText(bills));
}

}  // namespace desk

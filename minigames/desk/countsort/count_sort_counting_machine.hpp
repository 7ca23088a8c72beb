#pragma once
#include <string>
#include <vector>

#include "minigames/counter/deposit/bill_flights.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class Visual;
}

namespace desk {

class CountSortMoneyStack;

// The Count sort counting machine: loaded with a pile of $10 bills, it counts one stack per
// press of its button, the bills flying one by one from the pile onto a new stack while its
// screen counts up the dollars; the stack is then banded.
class CountSortCountingMachine final : public platform::Component {
public:
    static constexpr float BILL_COUNT_ANIMATION_DURATION = 0.25f;
    static constexpr double COOLDOWN = 0.01;
    static constexpr double BAND_DELAY = 0.5;
    static constexpr float COUNT_START_HEIGHT = 6.56f;
    static constexpr platform::Vec2 COUNT_END_HEIGHT_Z{5.961f, -0.243f};
    static constexpr platform::Vec3 COUNT_START_ANGLES{0, -90, 60};
    static constexpr platform::Vec3 COUNT_END_ANGLES{0, -90, 0};
    static constexpr platform::Vec3 LOADED_BILL_ANGLES{0, -90, 0};
    // The button's press: in along its slanted face, then back out.
    static constexpr platform::Vec2 BUTTON_PRESSED_YZ{0.5f, 0.2726f};
    static constexpr platform::Vec2 BUTTON_RELEASED_YZ{0.5767f, 0.3582f};
    static constexpr float BUTTON_PRESS_DURATION = 0.25f;
    static constexpr float BUTTON_RELEASE_DURATION = 0.15f;
    // Bills the pile can hold: three stacks of at most 99.
    static constexpr int MAX_LOAD = 300;
    // Bills in the air at once: one leaves the pile every frame and each flies a quarter second.
    static constexpr std::size_t MAX_IN_FLIGHT = 32;

    struct SceneData {
        // Where the loaded pile starts.
        platform::Ref<platform::GameObject> moneyLoadRef;
        platform::Ref<platform::Visual> machineScreen;
        platform::Ref<platform::GameObject> runButton;
        // The stack template's resource path.
        std::string stackTemplate;
    };
    void SetSceneData(SceneData data);

    // Loads `amount` bills, then listens for the button and for the end of the counting.
    void Init(int amount);
    // Counts a stack of `amount` bills, unless counting is over.
    void Count(int amount);
    void OnCountButtonPressed();
    void OnAllStacksPlaced();

    // "$010" for one bill: the dollars counted, three digits at least.
    static std::string ScreenText(int bills);

    bool isEnabled() const { return _isEnabled; }
    int billsLoaded() const { return static_cast<int>(_moneyStack.size()); }
    std::size_t billsInFlight() const { return _flights.inFlight(); }
    platform::Vec3 countStartPos() const { return _countStartPos; }
    platform::Vec3 countEndPosBase() const { return _countEndPosBase; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Load(int amount);
    platform::GameObject* PopBill();
    platform::Routine Counting(int amount);
    void UpdateScreen(int bills);

    SceneData _scene;
    std::vector<platform::Ref<platform::GameObject>> _moneyStack;
    platform::Vec3 _loadRefPos{0};
    platform::Vec3 _countStartPos{0};
    platform::Vec3 _countEndPosBase{0};
    platform::Quat _countStartAngles{1, 0, 0, 0};
    platform::Quat _countEndAngles{1, 0, 0, 0};
    bool _isEnabled = true;
    counter::BillFlights _flights{MAX_IN_FLIGHT};
    platform::Subscriptions _hubSubscriptions;
};

}  // namespace desk

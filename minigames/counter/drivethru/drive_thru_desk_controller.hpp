#pragma once
#include <string>

#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class Material;
class Visual;
}  // namespace platform

namespace counter {

// The cash drawer of the window: what the car's check asks for, what has gone into the tube,
// and the drawer's screen, which lights up while a customer is being paid.
class DriveThruDeskController final : public platform::Component {
public:
    static constexpr double BACKLIGHT_DELAY = 0.25;
    static constexpr float BACKLIGHT_DURATION = 0.5f;
    static constexpr platform::Color BACKLIGHT_OFF{0, 0, 0, 1};
    static constexpr platform::Color BACKLIGHT_ON{1, 1, 1, 1};

    // Scene data: the screen's text and the material that lights it.
    void SetDrawerScreen(platform::Visual& screen);
    void SetDrawerScreenBacklight(platform::Material& backlight);

    void Init();
    void SetMoneyDrawer(int amount);
    void OnMoneyPlacedToTube(int droppedAmount);
    void UpdateDrawerScreen();
    void OnCustomerServed();
    int GetRemainingBalance() const { return _totalAmount - _processedAmount; }

    int totalAmount() const { return _totalAmount; }
    int processedAmount() const { return _processedAmount; }
    // The screen's text for a balance ("$87").
    static std::string ScreenText(int balance);

private:
    platform::Routine SetMoneyDrawerRoutine(int amount);
    void TweenBacklight(const platform::Color& to);

    int _totalAmount = 0;
    int _processedAmount = 0;
    platform::Ref<platform::Visual> _drawerScreen;
    platform::Ref<platform::Material> _drawerScreenBacklight;
    platform::RoutineId _setUp;
    platform::Subscriptions _subscriptions;
};

}  // namespace counter

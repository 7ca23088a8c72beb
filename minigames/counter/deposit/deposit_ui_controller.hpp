#pragma once
#include <string>

#include "minigames/counter/kit/customer_icon_bar.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace platform

namespace counter {

class DepositCustomer;

// The Deposit scene's own interface: the customer icons, the progress bar that follows the
// machine's count with a marker at the declared amount, the praise for a good count, the
// tap-and-hold hint, and the failure page whose retry counts the same customer again.
class DepositUIController final : public platform::Component {
public:
    static constexpr float SIZE_OF_PROGRESSBAR = 800.0f;
    static constexpr float TARGET_AREA_Y = 80.0f;
    static constexpr float PRAISE_SCALE_DURATION = 0.4f;
    static constexpr float RETRY_SCALE = 0.8f;
    static constexpr float RETRY_SCALE_DURATION = 0.5f;

    struct SceneData {
        // The marker on the bar at the declared amount, placed along the bar's width.
        platform::Ref<platform::RectTransform> targetArea;
        // 0 to 1: bills counted of the machine's 100.
        platform::Ref<platform::Slider> countingMachineProgressBar;
        // Holds the slider, the marker and the target text.
        platform::Ref<platform::GameObject> progressBar;
        platform::Ref<platform::Text> targetValue;
        // Praise texts, at scale 0 until shown.
        platform::Ref<platform::Text> good;
        platform::Ref<platform::Text> amazing;
        platform::Ref<platform::GameObject> hintTapAndHold;
        platform::Ref<platform::GameObject> customerBar;
        std::string customerIconPrefab;
        float iconSpacing = 0;
        platform::Ref<platform::GameObject> pageFail;
        platform::Ref<platform::Button> buttonRetry;
    };
    void SetSceneData(SceneData data);

    // The declared amount of the customer at the counter.
    int targetAmount = 0;

    void Init();
    void SetProgressBar(int amount);
    void ShowTapAndHoldHint();
    void ShowProgressBarText(platform::Text& target);
    void ShowTaskFailedScreen();
    void OnRetryButtonPressed();

    void OnMachineScreenUpdated(int counted);
    void OnCountingMoneyCompleted(int finalAmount);
    void OnCashierTaskCompleted(bool success);
    void OnCustomerSpawned();
    void OnCustomerServed(bool success);
    void OnDepositCustomerReachedToCounter(DepositCustomer& customer);

    const CustomerIconBar& iconBar() const { return _iconBar; }

protected:
    void OnDestroy() override;

private:
    void HidePraise();

    SceneData _scene;
    CustomerIconBar _iconBar;
    platform::Subscriptions _subscriptions;
    platform::Subscription _retryClicked;
};

}  // namespace counter

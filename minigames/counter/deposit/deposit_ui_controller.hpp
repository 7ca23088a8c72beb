#pragma once
#include <string>

#include "minigames/counter/kit/counting_bar.hpp"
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
    static constexpr float SIZE_OF_PROGRESSBAR = CountingBar::SIZE_OF_PROGRESSBAR;
    static constexpr float TARGET_AREA_Y = CountingBar::TARGET_AREA_Y;
    static constexpr float PRAISE_SCALE_DURATION = CountingBar::PRAISE_SCALE_DURATION;
    static constexpr float RETRY_SCALE = 0.8f;
    static constexpr float RETRY_SCALE_DURATION = 0.5f;

    // The counting bar, and the rest of the interface.
    struct SceneData : CountingBar {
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
    SceneData _scene;
    CustomerIconBar _iconBar;
    platform::Subscriptions _subscriptions;
    platform::Subscription _retryClicked;
};

}  // namespace counter

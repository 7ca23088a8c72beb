#pragma once
#include <string>

#include "minigames/counter/kit/counting_bar.hpp"
#include "minigames/counter/kit/customer_icon_bar.hpp"
#include "minigames/counter/kit/process_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace platform

namespace counter {

class Customer;
struct CustomerData;

// The Bank counter game's own interface: the customer icons, the oops sign after a failure,
// and for a deposit the progress bar that follows the machine's count with a marker at the
// declared amount, the tap-and-hold hint and the praise for a good count.
class BankUIController final : public platform::Component {
public:
    static constexpr float PROGRESSBAR_PERFECT_RATE = 0.75f;  // kept for the record; nothing reads it
    static constexpr float SIZE_OF_PROGRESSBAR = CountingBar::SIZE_OF_PROGRESSBAR;
    static constexpr float TARGET_AREA_Y = CountingBar::TARGET_AREA_Y;
    static constexpr float PRAISE_SCALE_DURATION = CountingBar::PRAISE_SCALE_DURATION;
    static constexpr float OOPS_SCALE_DURATION = 0.5f;
    static constexpr float OOPS_FADE_DURATION = 0.4f;
    static constexpr float OOPS_RESET_DURATION = 0.01f;

    // The counting bar, and the rest of the interface.
    struct SceneData : CountingBar {
        platform::Ref<platform::GameObject> customerBar;
        std::string customerIconPrefab;
        float iconSpacing = 0;
        // The sign, and the text written on it (it fades with the sign).
        platform::Ref<platform::Image> oopsSign;
        platform::Ref<platform::Text> oopsText;
        platform::Ref<platform::GameObject> hintTapAndHold;
    };
    void SetSceneData(SceneData data);

    void Init();
    void SetProgressBar(int amount);
    void ShowProgressBarText(platform::Text& target);
    void ShowOopsSign();

    void OnMachineScreenUpdated(int counted);
    void OnCustomerProcessStarted(CustomerData& data);
    void OnCashierReadyForTask(ProcessType task);
    void OnCountingMoneyCompleted(int finalAmount);
    void OnCashierTaskCompleted(bool success);
    void OnCustomerSpawned();
    void OnCustomerServed(bool success);
    void OnCustomerReachedToCounter(Customer& customer);

    const CustomerIconBar& iconBar() const { return _iconBar; }
    int targetAmount() const { return _targetAmount; }
    int oopsShown() const { return _oopsShown; }

private:
    SceneData _scene;
    int _targetAmount = 0;
    CustomerIconBar _iconBar;
    int _oopsShown = 0;
    platform::Subscriptions _subscriptions;
};

}  // namespace counter

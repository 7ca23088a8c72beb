#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "minigames/desk/atm/atm_customer_controller.hpp"
#include "minigames/desk/atm/atm_display_page.hpp"
#include "minigames/desk/keypad/key_pad_type.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace platform

namespace desk {

// The machine's screen: the PIN to type on the login page, the amount on the withdraw page,
// what to do with the check, and the deposit's balance with its bar and face. Digits typed
// on the keypad fill the cells of the login and withdraw pages.
class ATMDisplayController final : public platform::Component {
public:
    static constexpr float SIZE_OF_PROGRESSBAR = 800;
    static constexpr float SIZE_OF_TARGET_AREA = 160;
    static constexpr float MAX_VALUE_PROGRESSBAR = 1000;
    static constexpr float EXTRA_DEPOSIT_THRESHOLD = 200;
    static constexpr float TARGET_AREA_Y = 80;
    static constexpr float EMOJI_Y = 4.7f;
    static constexpr float BAR_STEP = 0.01f;
    static constexpr int BILL_VALUE = 10;
    static constexpr const char* EMPTY_CELL = "_";
    static constexpr const char* PIN_PREFIX = "PIN = ";
    static constexpr const char* WITHDRAW_PREFIX = "I NEED = $";

    struct SceneData {
        platform::Ref<platform::GameObject> pageLogin;
        platform::Ref<platform::GameObject> pageWithdraw;
        platform::Ref<platform::GameObject> pageCheck;
        platform::Ref<platform::GameObject> pageDeposit;
        platform::Ref<platform::Text> textPin;
        std::array<platform::Ref<platform::Text>, ATMCustomerController::PIN_LENGTH> pinDigits;
        platform::Ref<platform::Text> textWithdrawAmount;
        std::array<platform::Ref<platform::Text>, ATMCustomerController::WITHDRAW_LENGTH> withdrawDigits;
        platform::Ref<platform::GameObject> labelSignCheck;
        platform::Ref<platform::GameObject> labelInsertCheck;
        platform::Ref<platform::Text> textDepositAmount;
        platform::Ref<platform::Slider> sliderProgressBar;
        platform::Ref<platform::RectTransform> targetArea;
        platform::Ref<platform::Image> emoji;
        std::string emojiSad;
        std::string emojiHappy;
        std::string emojiSuprised;
        platform::Ref<platform::GameObject> hintDeposit;
    };
    void SetSceneData(SceneData data);

    void Init();
    void ShowLoginPage(const std::string& pin);
    void ShowWithdrawPage(int amount);
    // The amount is not shown: the check itself says it.
    void ShowCheckPage(int amount);
    void ShowDepositPage(int amount);
    void ProcessInput(KeyPadType key);
    int GetCurrentPin() const;
    int GetCurrentWithdrawAmount() const;
    // Starts the same deposit again from an empty slot.
    void RestartDeposit();
    ATMDisplayPage CurrentPage() const { return _currentPage; }

    void OnBillDeposited();
    void OnSignCompleted();

    // "BALANCE: " with the difference in red while short, green from the amount on.
    static std::string BalanceLine(int deposited, int required);
    enum class Face { Sad, Happy, Surprised };
    static Face FaceFor(int deposited, int required);
    // The cells' texts joined up to the first empty one, read as a number; 0 when there is none.
    static int ReadEntry(std::span<const std::string_view> cells);

    int depositedAmount() const { return _depositedAmount; }
    int requiredDepositedAmount() const { return _requiredDepositedAmount; }
    int digitIndex() const { return _digitIndex; }

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    template <std::size_t N>
    void FillCell(std::array<platform::Ref<platform::Text>, N>& cells, int digit);
    template <std::size_t N>
    static int ReadCells(const std::array<platform::Ref<platform::Text>, N>& cells);
    void ShowPage(ATMDisplayPage page);
    void ClearCells();
    void WriteBalance();
    void UpdateFace();

    SceneData _scene;
    std::array<platform::Ref<platform::GameObject>, ATM_DISPLAY_PAGE_COUNT> _pageDictionary;
    ATMDisplayPage _currentPage = ATMDisplayPage::Blank;
    std::array<int, 10> _keyPadDecoder{};
    int _digitIndex = 0;
    int _depositedAmount = 0;
    int _requiredDepositedAmount = 0;
    float _barValue = 0;
    platform::Subscriptions _subscriptions;
};

}  // namespace desk

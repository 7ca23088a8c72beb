/*
 * Drives the machine's screen: switches its pages, writes typed digits into cells and keeps the
 * running deposit total. SetSceneData has to run before Init, which copies the page references
 * into a table and subscribes to the hub. The Show methods then set up their page and switch to it
 * through ShowPage. Keypad digits go through ProcessInput into the cells, whose text is the only
 * store of the entry; the GetCurrent methods parse it back. Hub events add the bills and swap the
 * check labels.
 */
#include "minigames/desk/atm/atm_display_controller.hpp"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "minigames/desk/atm/atm_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace desk {

namespace {

constexpr const char* BALANCE = "BALANCE: ";
constexpr const char* SHORT_TAG = "<color=\"red\">";
constexpr const char* ENOUGH_TAG = "<color=\"green\">";
// Long enough for the longest line: the prefix, a tag and a signed ten-digit number.
constexpr std::size_t LINE_CAPACITY = 64;

// Into a buffer of the caller's, so a bill fed in allocates nothing.
std::string_view WriteBalanceLine(int deposited, int required, std::array<char, LINE_CAPACITY>& buffer) {
    // Widened before subtracting, so two int amounts far apart cannot overflow, and negating d
    // below stays in range too.
    const long long d = static_cast<long long>(deposited) - required;
    char* out = buffer.data();
    char* const end = buffer.data() + buffer.size();
    auto put = [&out, end](std::string_view s) {
        for (char c : s)
            if (out < end) *out++ = c;
    };
    put(BALANCE);
    put(deposited < required ? SHORT_TAG : ENOUGH_TAG);
    put(d < 0 ? "-$" : "$");
    // The sign is already written before the dollar, so only the magnitude goes here: 0 of 400
    // gives d = -400 and the line ends in -$400, while 450 of 400 ends in $50.
    const auto written = std::to_chars(out, end, d < 0 ? -d : d);
    out = written.ptr;
    // The view points into the caller's buffer and has no terminator, so it is valid only while
    // that buffer lives.
    return {buffer.data(), static_cast<std::size_t>(out - buffer.data())};
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool on) {
    if (platform::GameObject* g = object.Get()) g->SetActive(on);
}

}  // namespace

void ATMDisplayController::SetSceneData(SceneData data) { _scene = std::move(data); }

void ATMDisplayController::Init() {
    _pageDictionary = {};
    _pageDictionary[static_cast<std::size_t>(ATMDisplayPage::Login)] = _scene.pageLogin;
    _pageDictionary[static_cast<std::size_t>(ATMDisplayPage::Withdraw)] = _scene.pageWithdraw;
    _pageDictionary[static_cast<std::size_t>(ATMDisplayPage::Check)] = _scene.pageCheck;
    _pageDictionary[static_cast<std::size_t>(ATMDisplayPage::Deposit)] = _scene.pageDeposit;
    for (int digit = 0; digit < 10; ++digit) _keyPadDecoder[static_cast<std::size_t>(digit)] = digit;
    // No page is activated here; this only makes the first ShowPage switch the login page off
    // before showing its own.
    _currentPage = ATMDisplayPage::Login;
    // Dropping the old subscriptions first keeps a second Init from counting each bill twice.
    _subscriptions.Clear();
    ATMEventManager* hub = ATMEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the ATM screen found no ATM event manager");
        return;
    }
    _subscriptions += hub->BillDeposited.Add([this] { OnBillDeposited(); });
    _subscriptions += hub->SignCompleted.Add([this] { OnSignCompleted(); });
}

void ATMDisplayController::ShowPage(ATMDisplayPage page) {
    // The old page goes off before the new one comes on, so showing the current page again leaves
    // it on.
    if (_currentPage != ATMDisplayPage::Blank) SetActive(_pageDictionary[static_cast<std::size_t>(_currentPage)], false);
    _currentPage = page;
    SetActive(_pageDictionary[static_cast<std::size_t>(page)], true);
}

// Empties both rows whichever page is up. The cells hold the entry itself, so callers also set
// _digitIndex back to 0 to keep the two in step.
void ATMDisplayController::ClearCells() {
    for (auto& cell : _scene.pinDigits)
        if (platform::Text* t = cell.Get()) t->AssignText(EMPTY_CELL);
    for (auto& cell : _scene.withdrawDigits)
        if (platform::Text* t = cell.Get()) t->AssignText(EMPTY_CELL);
}

void ATMDisplayController::ShowLoginPage(const std::string& pin) {
    _digitIndex = 0;
    if (platform::Text* text = _scene.textPin.Get()) text->SetText(PIN_PREFIX + pin);
    ClearCells();
    ShowPage(ATMDisplayPage::Login);
}

// Leaves the withdraw cells as they are and only rewinds the index; it relies on ShowLoginPage or
// the Clear key having emptied them.
void ATMDisplayController::ShowWithdrawPage(int amount) {
    _digitIndex = 0;
    if (platform::Text* text = _scene.textWithdrawAmount.Get()) text->SetText(WITHDRAW_PREFIX + std::to_string(amount));
    ShowPage(ATMDisplayPage::Withdraw);
}

void ATMDisplayController::ShowCheckPage(int) {
    SetActive(_scene.labelSignCheck, true);
    SetActive(_scene.labelInsertCheck, false);
    ShowPage(ATMDisplayPage::Check);
}

void ATMDisplayController::ShowDepositPage(int amount) {
    // The totals must be set before WriteBalance and UpdateFace, which read them from the fields
    // rather than from arguments.
    _depositedAmount = 0;
    SetActive(_scene.hintDeposit, true);
    _requiredDepositedAmount = amount;
    WriteBalance();
    ShowPage(ATMDisplayPage::Deposit);
    // Scales the amount to the bar's length, then adds half the area's width: 400 gives 400 / 1000
    // * 800 + 80 = 400.
    if (platform::RectTransform* target = _scene.targetArea.Get())
        target->SetAnchoredPosition({static_cast<float>(amount) / MAX_VALUE_PROGRESSBAR * SIZE_OF_PROGRESSBAR +
                                         SIZE_OF_TARGET_AREA / 2,
                                     TARGET_AREA_Y});
    _barValue = 0;
    if (platform::Slider* bar = _scene.sliderProgressBar.Get()) bar->SetValue(0);
    UpdateFace();
}

// The required amount survives in its field, so the same target is used again while the total and
// the bar go back to zero.
void ATMDisplayController::RestartDeposit() {
    if (ATMEventManager* hub = ATMEventManager::Instance()) hub->ProcessStarted.Raise(ATMProcessType::Deposit);
    ShowDepositPage(_requiredDepositedAmount);
}

void ATMDisplayController::ProcessInput(KeyPadType key) {
    // Enter changes nothing on the screen, while Clear works on whichever page is up. Digits count
    // only on the login and withdraw pages.
    if (key == KeyPadType::Enter) return;
    if (key == KeyPadType::Clear) {
        ClearCells();
        _digitIndex = 0;
        return;
    }
    if (!IsDigitKey(key)) return;
    const int digit = _keyPadDecoder[static_cast<std::size_t>(DigitOf(key))];
    if (_currentPage == ATMDisplayPage::Withdraw) FillCell(_scene.withdrawDigits, digit);
    else if (_currentPage == ATMDisplayPage::Login) FillCell(_scene.pinDigits, digit);
}

template <std::size_t N>
void ATMDisplayController::FillCell(std::array<platform::Ref<platform::Text>, N>& cells, int digit) {
    // A full row ignores further digits until the index is rewound, so EntryCompleted is raised
    // once per filling.
    if (_digitIndex < 0 || _digitIndex >= static_cast<int>(N)) return;
    const char text[2] = {static_cast<char>('0' + digit), '\0'};
    if (platform::Text* cell = cells[static_cast<std::size_t>(_digitIndex)].Get()) cell->AssignText(text);
    // Moves on even when the cell's object is gone. The raise comes after the write and the step,
    // so a handler can already read the whole entry.
    ++_digitIndex;
    if (_digitIndex == static_cast<int>(N))
        if (ATMEventManager* hub = ATMEventManager::Instance()) hub->EntryCompleted.Raise();
}

int ATMDisplayController::ReadEntry(std::span<const std::string_view> cells) {
    std::string joined;
    for (std::string_view cell : cells) {
        // Stops at the first empty cell, so 1, 2, _, _ reads as 12.
        if (cell == EMPTY_CELL) break;
        joined.append(cell);
    }
    int value = 0;
    const char* end = joined.data() + joined.size();
    const auto [ptr, ec] = std::from_chars(joined.data(), end, value);
    // Text that is empty, too large for an int or not digits to its end gives 0, which callers
    // cannot tell from a typed zero.
    return joined.empty() || ec != std::errc() || ptr != end ? 0 : value;
}

template <std::size_t N>
int ATMDisplayController::ReadCells(const std::array<platform::Ref<platform::Text>, N>& cells) {
    std::array<std::string_view, N> texts;
    for (std::size_t i = 0; i < N; ++i) {
        const platform::Text* cell = cells[i].Get();
        // A missing cell counts as empty, so it ends the number there.
        texts[i] = cell ? std::string_view(cell->text()) : std::string_view(EMPTY_CELL);
    }
    return ReadEntry(texts);
}

int ATMDisplayController::GetCurrentPin() const { return ReadCells(_scene.pinDigits); }

int ATMDisplayController::GetCurrentWithdrawAmount() const { return ReadCells(_scene.withdrawDigits); }

void ATMDisplayController::OnBillDeposited() {
    SetActive(_scene.hintDeposit, false);
    // One bill moves the bar by BILL_VALUE / MAX_VALUE_PROGRESSBAR = 10 / 1000, so these constants
    // must change together. After 40 bills the bar is near 0.4 and the total is 400.
    _barValue += BAR_STEP;
    if (platform::Slider* bar = _scene.sliderProgressBar.Get()) bar->SetValue(_barValue);
    _depositedAmount += BILL_VALUE;
    WriteBalance();
    UpdateFace();
}

void ATMDisplayController::OnSignCompleted() {
    SetActive(_scene.labelSignCheck, false);
    SetActive(_scene.labelInsertCheck, true);
}

std::string ATMDisplayController::BalanceLine(int deposited, int required) {
    std::array<char, LINE_CAPACITY> buffer;
    return std::string(WriteBalanceLine(deposited, required, buffer));
}

void ATMDisplayController::WriteBalance() {
    std::array<char, LINE_CAPACITY> buffer;
    if (platform::Text* line = _scene.textDepositAmount.Get())
        line->AssignText(WriteBalanceLine(_depositedAmount, _requiredDepositedAmount, buffer));
}

ATMDisplayController::Face ATMDisplayController::FaceFor(int deposited, int required) {
    // With 500 required, 490 is Sad, 500 to 690 is Happy and 700 or more is Surprised.
    const long long d = static_cast<long long>(deposited) - required;
    if (d < 0) return Face::Sad;
    if (static_cast<float>(d) >= EXTRA_DEPOSIT_THRESHOLD) return Face::Surprised;
    return Face::Happy;
}

void ATMDisplayController::UpdateFace() {
    platform::Image* emoji = _scene.emoji.Get();
    if (!emoji) return;
    // The face rides at the bar's end, x = 320 at 0.4. Its sprite comes from the integer totals,
    // so rounding in the summed bar value cannot change the mood.
    emoji->rectTransform().SetAnchoredPosition({_barValue * SIZE_OF_PROGRESSBAR, EMOJI_Y});
    switch (FaceFor(_depositedAmount, _requiredDepositedAmount)) {
        case Face::Sad: emoji->SetSprite(_scene.emojiSad); break;
        case Face::Happy: emoji->SetSprite(_scene.emojiHappy); break;
        case Face::Surprised: emoji->SetSprite(_scene.emojiSuprised); break;
    }
}

}  // namespace desk

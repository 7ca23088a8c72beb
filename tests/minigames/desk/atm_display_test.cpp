/*
 * Checks how the machine's display turns typed cells and deposited money into values, text and a
 * face, and how it works with the keypad. The reading and balance rules are static functions,
 * tested on plain values without a scene. The rest runs in the built scene, where the fixture
 * swipes the card or logs in first and keys are then tapped on screen.
 */
#include <array>
#include <string_view>

#include "atm_fixture.hpp"

using namespace atmtest;
using desk::ATMDisplayController;
using desk::ATMDisplayPage;
using desk::ATMProcessType;
using desk::KeyPadType;

namespace {

// An underscore marks an empty cell. In "12_4" the 4 lies behind the gap and is left out, which
// gives 12, and "_345" gives 0.
TEST(ATMDisplay, ReadingAnEntryStopsAtTheFirstEmptyCell) {
    struct Case {
        std::array<std::string_view, 4> cells;
        int value;
    };
    // The last case starts with a character that is no digit, and it also reads as 0.
    const Case cases[] = {
        {{"1", "2", "_", "4"}, 12}, {{"9", "8", "7", "6"}, 9876}, {{"_", "3", "4", "5"}, 0},
        {{"_", "_", "_", "_"}, 0},  {{"x", "1", "_", "_"}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ATMDisplayController::ReadEntry(c.cells), c.value) << c.cells[0] << c.cells[1];
}

// The balance line and the face: short is red and sad, the amount itself is green and happy,
// 200 more is surprised.
TEST(ATMDisplay, TheBalanceLineAndFaceFollowTheDifference) {
    using Face = ATMDisplayController::Face;
    struct Case {
        int deposited;
        const char* line;
        Face face;
    };
    // The amount asked for is 450. A deposit of 640 is 190 over and still happy; 650 is exactly
    // 200 over, where surprise begins.
    const Case cases[] = {
        {0, "BALANCE: <color=\"red\">-$450", Face::Sad},
        {440, "BALANCE: <color=\"red\">-$10", Face::Sad},
        {450, "BALANCE: <color=\"green\">$0", Face::Happy},
        {640, "BALANCE: <color=\"green\">$190", Face::Happy},
        {650, "BALANCE: <color=\"green\">$200", Face::Surprised},
        {1000, "BALANCE: <color=\"green\">$550", Face::Surprised},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ATMDisplayController::BalanceLine(c.deposited, 450), c.line);
        EXPECT_EQ(ATMDisplayController::FaceFor(c.deposited, 450), c.face) << c.deposited;
    }
}

TEST_F(ATMTest, TheLoginPageShowsThePinToTypeWithEmptyCellsAndEnterGrey) {
    ToLogin();
    EXPECT_EQ(ScreenText("pageLogin/textPin").text(), "PIN = " + std::to_string(customer().PIN()));
    EXPECT_EQ(PinCells(), "____");
    EXPECT_FALSE(keyboard().enterEnabled());
    EXPECT_EQ(mainUi->hints.back(), desk::ATMController::HINT_DEPOSIT);
}

// More digits than cells change nothing, Enter lights up only on a full entry, and Clear
// empties the cells and greys Enter again.
TEST_F(ATMTest, EnterWorksOnlyOnAFullEntryAndClearEmptiesIt) {
    ToLogin();
    TypeDigits(123);
    EXPECT_EQ(PinCells(), "123_");
    EXPECT_FALSE(keyboard().enterEnabled());
    TypeDigits(45);
    EXPECT_EQ(PinCells(), "1234") << "the fifth digit has no cell";
    EXPECT_TRUE(keyboard().enterEnabled());
    // Counts the filled cells, so it stops at 4 although five digits were typed.
    EXPECT_EQ(display().digitIndex(), 4);

    TapKey("Clear");
    EXPECT_EQ(PinCells(), "____");
    EXPECT_FALSE(keyboard().enterEnabled());
    EXPECT_EQ(display().digitIndex(), 0);
    // Five digits and Clear make six hits, the one without a cell included. The swipe and the
    // login are recorded too, hence "at least".
    const int medium = Impacts(platform::HapticPreset::Medium);
    EXPECT_GE(medium, 6) << "every hit key taps back";
}

class ATMPageWithoutCells : public ATMTest, public ::testing::WithParamInterface<ATMProcessType> {};

TEST_P(ATMPageWithoutCells, DigitsTypedOnItChangeNothing) {
    ToProcess(GetParam());
    const ATMDisplayPage page = display().CurrentPage();
    ASSERT_TRUE(page == ATMDisplayPage::Check || page == ATMDisplayPage::Deposit);
    // Taken after the login, so the check is that typing changes nothing, whatever the login left
    // in the cells.
    const int index = display().digitIndex();
    const std::string pin = PinCells();
    TypeDigits(789);
    EXPECT_EQ(display().digitIndex(), index);
    EXPECT_EQ(PinCells(), pin);
    EXPECT_EQ(WithdrawCells(), "___");
    EXPECT_EQ(display().CurrentPage(), page);
    EXPECT_FALSE(keyboard().enterEnabled());
}

INSTANTIATE_TEST_SUITE_P(Pages, ATMPageWithoutCells, ::testing::Values(ATMProcessType::Check, ATMProcessType::Deposit),
                         [](const auto& info) { return info.param == ATMProcessType::Check ? "check" : "deposit"; });

}  // namespace

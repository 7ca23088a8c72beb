#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "login_fixture.hpp"
#include "platform/particles/particle_system.hpp"

using namespace logintest;
using desk::KeyPadType;
using desk::LoginDisplayPage;

namespace {

bool OnScreen(const platform::Vec3& p) {
    const platform::Vec3 s = platform::Camera::main()->WorldToScreenPoint(p);
    return s.z > 0 && s.x >= 0 && s.x <= 1080 && s.y >= 0 && s.y <= 1920;
}

TEST_F(LoginTest, NothingHappensBeforeTheStartButton) {
    Build();
    Seconds(2);
    EXPECT_EQ(display().CurrentPage(), LoginDisplayPage::Blank);
    EXPECT_TRUE(mainUi->hints.empty());
    EXPECT_FALSE(keyboard().listening());
    Start();
    EXPECT_EQ(mainUi->hints, std::vector<std::string>{"Login To Your Account"});
    EXPECT_EQ(display().CurrentPage(), LoginDisplayPage::Login);
    EXPECT_TRUE(keyboard().listening());
}

// Thirteen dots, a Medium tap with each, the longer pause after the fifth; only then does the
// login button pop up and take presses.
TEST_F(LoginTest, ThePasswordTypesItselfThenTheLoginButtonPopsUp) {
    Build();
    Start();
    std::vector<double> dotTimes;
    std::size_t dots = 0;
    const std::string dot = desk::LoginDisplayController::PASSWORD_DOT;
    for (int i = 0; i < 300 && !LoginButton().IsInteractable(); ++i) {
        const std::size_t now = TextOf("pageLogin/imageLogin/textPassword").size() / dot.size();
        if (now != dots) dotTimes.push_back(world.time().time);
        dots = now;
        EXPECT_EQ(LoginButton().IsInteractable(), false);
        Frame();
    }
    EXPECT_EQ(TextOf("pageLogin/imageLogin/textPassword"), [&] {
        std::string thirteen;
        for (int i = 0; i < 13; ++i) thirteen += dot;
        return thirteen;
    }());
    ASSERT_EQ(dotTimes.size(), 13u);
    for (std::size_t i = 1; i < dotTimes.size(); ++i) {
        const double gap = dotTimes[i] - dotTimes[i - 1];
        const bool afterFifth = i == 5;
        EXPECT_GE(gap, (afterFifth ? 0.25 : 0.05) - FRAME) << "gap " << i;
        EXPECT_LE(gap, (afterFifth ? 0.35 : 0.1) + FRAME) << "gap " << i;
    }
    EXPECT_EQ(Haptics(platform::HapticPreset::Medium), 13);
    EXPECT_TRUE(LoginButton().IsInteractable());
    EXPECT_FLOAT_EQ(LoginButton().transform().localScale().x, desk::LoginDisplayController::BUTTON_LOGIN_SCALE);
    EXPECT_FLOAT_EQ(Element("pageLogin/imageLogin").transform().localPosition().y, 0.045f);
}

// The keypad waits out of view; logging in brings it up with input off on the way, then the
// captcha page shows five digits from 1 to 9.
TEST_F(LoginTest, LoggingInBringsTheKeypadUpAndShowsAFiveDigitCaptcha) {
    BuildAndAwaitLogin();
    for (const char* key : {"1", "5", "9", "Clear", "Enter"})
        EXPECT_FALSE(OnScreen(Key(key).transform().position())) << key << " shows before login";
    Tap(ScreenCenter("pageLogin/buttonLogin"));
    EXPECT_EQ(Count("CurrencyEarned"), 0);
    EXPECT_FALSE(input->IsInputEnabled()) << "no touches while the keypad slides up";
    EXPECT_TRUE(Shown("pageLoading"));
    ASSERT_TRUE(AwaitCaptcha());
    EXPECT_FALSE(Shown("pageLoading"));
    EXPECT_EQ(display().CurrentPage(), LoginDisplayPage::Captcha);
    EXPECT_FLOAT_EQ(keyboard().transform().localPosition().y, 0.11f);
    const std::string captcha = TextOf("pageCaptcha/textCaptchaText");
    EXPECT_EQ(captcha, computer().captcha());
    ASSERT_EQ(captcha.size(), 5u);
    for (char c : captcha) EXPECT_TRUE(c >= '1' && c <= '9') << captcha;
    for (const char* key : {"1", "5", "9", "Clear", "Enter"})
        EXPECT_TRUE(OnScreen(Key(key).transform().position())) << key << " is out of view once up";
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// Keys before the captcha page: digits and Clear do nothing, Enter logs in and shows the
// captcha page at once, the captcha itself following with the keypad.
TEST_F(LoginTest, OnTheLoginPageOnlyEnterCounts) {
    BuildAndAwaitLogin();
    RaiseKey(KeyPadType::Number3);
    RaiseKey(KeyPadType::Clear);
    EXPECT_EQ(display().CurrentPage(), LoginDisplayPage::Login);
    EXPECT_EQ(Input(), "");
    RaiseKey(KeyPadType::Enter);
    EXPECT_EQ(display().CurrentPage(), LoginDisplayPage::Captcha);
    EXPECT_EQ(computer().captcha(), "");
    RaiseKey(KeyPadType::Enter);  // no captcha yet: an empty input is no answer
    EXPECT_EQ(Count("CurrencyEarned"), 0);
    EXPECT_FALSE(computer().codeAccepted());
    ASSERT_TRUE(AwaitCaptcha());
    EXPECT_EQ(TextOf("pageCaptcha/textCaptchaText").size(), 5u);
}

// A wrong code flashes the box, clears the input and keeps the same captcha, as often as it
// is tried; Clear empties the input; six digits are wrong too; the right code then opens the
// account.
TEST_F(LoginTest, AWrongCaptchaKeepsTheCaptchaAndClearsTheInput) {
    LogIn();
    const std::string captcha = computer().captcha();
    const std::string wrong = captcha[0] == '1' ? "2" + captcha.substr(1) : "1" + captcha.substr(1);
    const auto& box = *Element("pageCaptcha/imageCaptcha").GetComponent<platform::Image>();
    for (const std::string& attempt : {wrong, captcha + "1", std::string("7")}) {
        Type(attempt);
        EXPECT_EQ(Input(), attempt);
        TapKey("Enter");
        EXPECT_EQ(Input(), "");
        EXPECT_EQ(TextOf("pageCaptcha/textCaptchaText"), captcha);
        EXPECT_EQ(computer().captcha(), captcha);
        Seconds(0.1);
        EXPECT_NE(box.color(), platform::Color::White()) << "the box flashes";
        Seconds(0.5);
        EXPECT_EQ(box.color(), platform::Color::White());
    }
    Type("12");
    TapKey("Clear");
    EXPECT_EQ(Input(), "");
    EXPECT_EQ(display().CurrentPage(), LoginDisplayPage::Captcha);
    Type(captcha);
    TapKey("Enter");
    ASSERT_TRUE(RunUntil([this] { return display().CurrentPage() == LoginDisplayPage::Account; }, 2));
    EXPECT_FLOAT_EQ(keyboard().transform().localPosition().y, -0.16f);
}

// The account page counts the balance up from the player's money to $500 more, and the money
// really rises by exactly 500; confetti, then the task two seconds later.
TEST_F(LoginTest, TheDepositCountsUpAndTheCurrencyRisesByExactly500) {
    core::EventManager::Instance().CurrencyEarned.Raise(120);
    LogIn();
    Type(computer().captcha());
    TapKey("Enter");
    ASSERT_TRUE(RunUntil([this] { return display().CurrentPage() == LoginDisplayPage::Account; }, 2));
    EXPECT_EQ(Balance(), "120");
    std::vector<int> shown;
    auto* confetti = world.Find("Confetti")->GetComponent<platform::ParticleSystem>();
    ASSERT_TRUE(RunUntil(
        [&] {
            const int value = std::stoi(Balance());
            if (shown.empty() || shown.back() != value) shown.push_back(value);
            return confetti->isPlaying();
        },
        5));
    EXPECT_EQ(shown.front(), 120);
    EXPECT_EQ(shown.back(), 620);
    EXPECT_GT(shown.size(), 20u) << "it counts up, not jumps";
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
    EXPECT_GT(Haptics(platform::HapticPreset::Soft), 20);
    EXPECT_EQ(Earned(), (std::vector<int>{120, 500}));
    EXPECT_EQ(data->Currency(), 620);
    EXPECT_FLOAT_EQ(Element("pageAccount/depositActivityItem").transform().localScale().x, 0.1f);
    EXPECT_FLOAT_EQ(Element("pageAccount/placeholders").transform().localPosition().y, -0.06f);

    const std::size_t haptics = platform::Edges::recordingHaptics()->records().size();
    Seconds(1.9);
    EXPECT_EQ(Count("TaskCompleted"), 0);
    Seconds(0.2);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(platform::Edges::recordingHaptics()->records().size(), haptics) << "no tap at completion";
    EXPECT_EQ(Complaints(), std::vector<std::string>{});
}

// However often the login button or Enter is pressed while the routine runs, the keypad comes
// up once, the $500 is paid once and the task completes once.
struct RepeatedPresses {
    const char* what;
    bool enterToLogIn;      // log in with Enter on the keypad instead of the button
    int extraLoginPresses;  // more presses while the keypad comes up
    int enterPresses;       // Enter presses once the right code is in
};

void PrintTo(const RepeatedPresses& c, std::ostream* os) { *os << c.what; }

class LoginRepeatedPresses : public LoginTest, public ::testing::WithParamInterface<RepeatedPresses> {};

TEST_P(LoginRepeatedPresses, PayTheDepositAndCompleteTheTaskOnce) {
    const RepeatedPresses& c = GetParam();
    BuildAndAwaitLogin();
    const int currency = data->Currency();
    if (c.enterToLogIn) RaiseKey(KeyPadType::Enter);
    else Tap(ScreenCenter("pageLogin/buttonLogin"));
    for (int i = 0; i < c.extraLoginPresses; ++i) {
        if (c.enterToLogIn) RaiseKey(KeyPadType::Enter);
        LoginButton().Click();
        Frame();
    }
    ASSERT_TRUE(AwaitCaptcha());
    EXPECT_EQ(Count("CurrencyEarned"), 0);
    Type(computer().captcha());
    for (int i = 0; i < c.enterPresses; ++i) {
        RaiseKey(KeyPadType::Enter);
        Frame();
    }
    // And again while the account page counts up.
    ASSERT_TRUE(RunUntil([this] { return display().CurrentPage() == LoginDisplayPage::Account; }, 2));
    Seconds(1.0);
    RaiseKey(KeyPadType::Enter);
    RaiseKey(KeyPadType::Number4);
    ASSERT_TRUE(RunUntil([this] { return Count("TaskCompleted") > 0; }, 6));
    Seconds(3);
    EXPECT_EQ(Earned(), std::vector<int>{desk::LoginToAccountController::BONUS_DEPOSIT_AMOUNT});
    EXPECT_EQ(data->Currency(), currency + 500);
    EXPECT_EQ(Count("TaskCompleted"), 1);
    EXPECT_EQ(display().CurrentPage(), LoginDisplayPage::Account);
    EXPECT_EQ(Balance(), std::to_string(currency + 500));
}

INSTANTIATE_TEST_SUITE_P(Presses, LoginRepeatedPresses,
                         ::testing::Values(RepeatedPresses{"ButtonThreeTimes", false, 2, 1},
                                           RepeatedPresses{"EnterThreeTimesOnTheRightCode", false, 0, 3},
                                           RepeatedPresses{"EnterToLogInTwice", true, 1, 1},
                                           RepeatedPresses{"EverythingTwice", true, 1, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace

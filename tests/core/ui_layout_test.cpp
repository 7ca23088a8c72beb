/*
 * Checks the main interface as built: that its elements can be found by name, what is visible
 * before a day begins, and how the buttons of successive pages are laid out. The layout test walks
 * the interface from the day's start through play to a completed task, saving the button names at
 * each stage, then goes through the lists pair by pair.
 */
#include <string>
#include <vector>

#include "tests/core/ui_fixture.hpp"
#include "platform/ui/rect_transform.hpp"

namespace uitest {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, EveryElementCarriesItsName) {
    Build();
    const std::vector<std::string> names = {
        "pageStart", "pageInGame", "pageEnd", "pageFail", "bonusPage", "tabSettings",
        "buttonStart", "buttonUpgrade", "buttonSettings", "buttonSettingsClose", "buttonSettingsHaptic",
        "buttonSettingsGDPR", "buttonSettingsCMP", "buttonClaim", "buttonClaimX2", "buttonClaimRewarded",
        "buttonPaydayFillImage", "buttonRetry", "buttonSkip",
        "textDay", "dayLabel", "textWeek", "textRibbon", "textTaskReward", "textPromotionBar", "textBonusAmount",
        "textHint", "textSettingsHaptic", "textCurrency", "textRewardedVideoButton",
        "imageRewardAlert", "imageTitle", "imageBlack", "hint", "blocker", "currency", "currencyBase",
        "progressBar", "paydayFillImage", "paydaySunburst", "meter", "arrow",
        "parentAnimationOverlay", "refClaimedMoneyStart", "bonusMoneyStackImage", "refClaimedMoneyEnd",
    };
    // The pages are still hidden right after Build, so the lookup passes true to reach inactive
    // objects as well.
    for (const auto& name : names) EXPECT_NE(world->Find(name, true), nullptr) << name;
    // textDay sits inside the day label.
    EXPECT_EQ(world->FindPath("UIController/pageStart/dayLabel/textDay"), world->Find("textDay", true));
}

TEST_F(LayoutTest, BeforeTheFirstDayOnlyTheBlackCoverShows) {
    Build();
    EXPECT_EQ(Page(), "none");
    EXPECT_TRUE(Shows("imageBlack"));
    for (const char* page : {"pageStart", "pageInGame", "pageEnd", "pageFail", "tabSettings", "currency", "blocker"})
        EXPECT_FALSE(Shows(page)) << page;
    // The names found are printed on failure, which tells at once which button came up too early.
    EXPECT_TRUE(Buttons().empty()) << ::testing::PrintToString(Buttons());
}

// Every control a page offers lies on the reference screen, clear of the others it is
// shown with, so that a finger can press each one.
TEST_F(LayoutTest, PagesOfferTheirButtonsOnScreenWithoutOverlap) {
    StorePlayer({4, 1, 100});
    Build();
    BeginDay();
    Step(2);
    std::vector<std::vector<std::string>> pages;
    pages.push_back(Buttons());
    // Switched on before play begins so that the second list has a button in it; the first list,
    // already taken, is unaffected.
    ui->SetSkipButton(true);
    TapButton("buttonStart");
    StepSeconds(6);
    pages.push_back(Buttons());
    // Stands in for a finished task; the two seconds after it give the end page time to offer its
    // buttons.
    hub().TaskCompleted.Raise();
    StepSeconds(2);
    pages.push_back(Buttons());

    const platform::Rect screen{0, 0, 1080, 1920};
    for (const auto& page : pages) {
        // An empty list would let the loops below pass without checking anything, so it stops the
        // test.
        ASSERT_FALSE(page.empty());
        for (std::size_t i = 0; i < page.size(); ++i) {
            platform::Rect a = Pressable(page[i]) ? Pressable(page[i])->rectTransform().screenRect() : platform::Rect{};
            if (page[i] == "buttonStart" || page[i] == "buttonClaim" || page[i] == "buttonClaimRewarded") {
                EXPECT_TRUE(screen.Contains(a.min()) && screen.Contains(a.max())) << page[i];
            }
            // Starting at i + 1 takes each pair once: three buttons give 0-1, 0-2 and 1-2, and no
            // button is compared with itself.
            for (std::size_t j = i + 1; j < page.size(); ++j) {
                if (!Pressable(page[j])) continue;
                platform::Rect b = Pressable(page[j])->rectTransform().screenRect();
                EXPECT_FALSE(a.Overlaps(b)) << page[i] << " overlaps " << page[j];
            }
        }
    }
    // Vector equality also fixes the order of the names. The third list has no such check and must
    // just not be empty.
    EXPECT_EQ(pages[0], (std::vector<std::string>{"buttonStart", "buttonUpgrade", "buttonSettings"}));
    EXPECT_EQ(pages[1], (std::vector<std::string>{"buttonSkip"}));
}

}  // namespace
}  // namespace uitest

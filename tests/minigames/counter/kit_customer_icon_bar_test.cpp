/*
 * Reports spawns, arrivals and results to an icon bar by direct calls and reads back the colour of
 * each icon. Three spawns give three grey icons; an arrival turns the current icon yellow, and a
 * result turns it green or red and normally moves the bar on to the next.
 */
#include "kit_fixture.hpp"
#include "light_colors.hpp"
#include "minigames/counter/kit/customer_icon_bar.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_builder.hpp"

using counter::CustomerIconBar;
using kittest::KitTest;
using platform::Color;

namespace {

constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};

class IconBarTest : public KitTest {
protected:
    CustomerIconBar bar;
    platform::GameObject* container = nullptr;
    void SetUp() override {
        KitTest::SetUp();
        platform::Canvas& canvas = platform::UiBuilder::CreateCanvas(world, "Canvas");
        container = &platform::UiBuilder::CreateElement("customerBar", canvas.gameObject(), {0, 800}, {600, 100}).gameObject();
        // The bar has its container and icon template before it is reset and told of customers, so
        // each test starts with three icons and nobody at the counter.
        bar.SetBar(*container, std::string(counter::CounterTemplates::CUSTOMER_ICON_PATH), 100);
        bar.Reset();
        for (int i = 0; i < 3; ++i) bar.OnCustomerSpawned();
    }
    std::vector<Color> Colours() { return {bar.IconColor(0), bar.IconColor(1), bar.IconColor(2)}; }
};

TEST_F(IconBarTest, IconsAreGreyInCreationOrderCentredOnTheBar) {
    EXPECT_EQ(bar.iconCount(), 3);
    EXPECT_EQ(container->transform().childCount(), 3u);
    EXPECT_EQ(Colours(), (std::vector<Color>{GREY, GREY, GREY}));
    const float x0 = container->transform().GetChild(0)->localPosition().x;
    const float x2 = container->transform().GetChild(2)->localPosition().x;
    // Opposite positions centre the row on the bar; the next check fixes the order and rules out
    // both icons sitting at zero.
    EXPECT_FLOAT_EQ(x0, -x2);
    EXPECT_LT(x0, x2);
}

TEST_F(IconBarTest, EachCustomerTurnsYellowThenGreenOrRed) {
    bar.OnCustomerReachedToCounter();
    EXPECT_EQ(Colours(), (std::vector<Color>{YELLOW, GREY, GREY}));
    bar.OnCustomerServed(true);
    bar.OnCustomerReachedToCounter();
    bar.OnCustomerServed(false);
    bar.OnCustomerReachedToCounter();
    EXPECT_EQ(Colours(), (std::vector<Color>{GREEN, RED, YELLOW}));
    // The index counts finished customers, so after two results it points at the third icon, now
    // yellow.
    EXPECT_EQ(bar.customerIndex(), 2);
}

TEST_F(IconBarTest, AFailedCustomerServedAgainKeepsItsIcon) {
    bar.OnCustomerReachedToCounter();
    // With false as the second argument a failure colours the icon but doesn't move on, so the
    // next arrival turns icon 0 yellow again.
    bar.OnCustomerServed(false, false);
    EXPECT_EQ(Colours(), (std::vector<Color>{RED, GREY, GREY}));
    bar.OnCustomerReachedToCounter();
    EXPECT_EQ(bar.IconColor(0), YELLOW);
    bar.OnCustomerServed(true, false);
    EXPECT_EQ(bar.IconColor(0), GREEN);
    // The success moved the index to 1 although it too was passed false; only the failure held it
    // back.
    EXPECT_EQ(bar.customerIndex(), 1);
}

TEST_F(IconBarTest, MoreResultsThanIconsAreAWarningNotACrash) {
    for (int i = 0; i < 3; ++i) bar.OnCustomerServed(true);
    // Three results have moved the index to 3 while the icons are 0 to 2, so this arrival and the
    // result after it both fall past the end.
    bar.OnCustomerReachedToCounter();
    bar.OnCustomerServed(true);
    EXPECT_TRUE(platform::Log::Contains("no icon 3"));
    EXPECT_EQ(Colours(), (std::vector<Color>{GREEN, GREEN, GREEN}));
}

}  // namespace

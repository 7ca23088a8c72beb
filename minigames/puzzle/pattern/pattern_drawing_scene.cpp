// Scene data of the PatternDrawing task: the phone's pages, layout and tuning. No logic here.
#include "minigames/puzzle/pattern/pattern_drawing_scene.hpp"

#include "minigames/puzzle/inbox/inbox_controller.hpp"
#include "minigames/puzzle/inbox/inbox_scene.hpp"
#include "minigames/puzzle/pattern/pattern_controller.hpp"
#include "minigames/puzzle/pattern/pattern_drawing_controller.hpp"
#include "minigames/puzzle/pattern/pattern_drawing_ui_controller.hpp"
#include "minigames/puzzle/pattern/pattern_event_manager.hpp"
#include "minigames/puzzle/pattern/pattern_templates.hpp"
#include "minigames/puzzle/pattern/phone_ui_parts.hpp"
#include "platform/object/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_builder.hpp"

namespace puzzle {

using platform::Alignment;
using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::World;
using Parts = PhoneUiParts;

namespace {

// Under the main UI, whose currency badge, hint and skip button lie over the phone.
constexpr int CANVAS_SORT_ORDER = 10;

constexpr Color LOCK_SCREEN{0.09f, 0.11f, 0.20f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color SOFT_WHITE{0.80f, 0.84f, 0.92f, 1};
constexpr Color GOLD{1.00f, 0.80f, 0.25f, 1};
constexpr Color ACCOUNT_PAGE{0.96f, 0.97f, 0.98f, 1};
constexpr Color ACCOUNT_HEADER{0.10f, 0.52f, 0.36f, 1};
constexpr Color INK{0.12f, 0.12f, 0.16f, 1};
constexpr Color GREY_INK{0.40f, 0.42f, 0.48f, 1};
constexpr Color PLACEHOLDER{0.86f, 0.87f, 0.90f, 1};
constexpr Color DEPOSIT{0.86f, 0.96f, 0.88f, 1};
constexpr Color DEPOSIT_INK{0.10f, 0.52f, 0.26f, 1};

struct PatternPage {
    GameObject* page = nullptr;
    platform::CanvasGroup* fade = nullptr;
    GameObject* bridgeParent = nullptr;
    GameObject* patternParent = nullptr;
};

// The lock screen: padlock, clock, prompt, and the layers the bars and the dots go in.
PatternPage BuildPatternPage(GameObject& canvas) {
    PatternPage out;
    RectTransform& rt = Parts::Stretched("pagePattern", canvas);
    GameObject& page = rt.gameObject();
    out.page = &page;
    out.fade = &page.AddComponent<platform::CanvasGroup>();
    Parts::AddImage(Parts::Stretched("lockScreenBackground", page), LOCK_SCREEN);

    Parts::Shape("padlockShackleLeft", page, {-26, 846}, {14, 56}, GOLD, "bar");
    Parts::Shape("padlockShackleRight", page, {26, 846}, {14, 56}, GOLD, "bar");
    Parts::Shape("padlockShackleTop", page, {0, 870}, {66, 14}, GOLD, "bar");
    Parts::Shape("padlockBody", page, {0, 800}, {90, 70}, GOLD, "panel");
    Parts::Label("textClock", page, {0, 640}, {800, 230}, "09:41", 200, WHITE, true);
    // Just under the clock: above the skip button and above where the day-start page puts its
    // day label.
    Parts::Label("textLockPrompt", page, {0, 520}, {900, 70}, "Draw the pattern to unlock", 50, SOFT_WHITE);
    Parts::Label("textLockHelp", page, {0, -860}, {1000, 70}, "Start on the green dot and join every dot", 38,
                 SOFT_WHITE);

    // Bars under the dots, so that the dot under a finger is always what it touches.
    out.bridgeParent = &Parts::Stretched("bridgeParent", page).gameObject();
    out.patternParent = &Parts::Stretched("patternParent", page).gameObject();
    return out;
}

struct AccountPage {
    GameObject* page = nullptr;
    GameObject* placeholders = nullptr;
    GameObject* depositActivityItem = nullptr;
    platform::Text* textAccountBalance = nullptr;
};

// The bank account page: the balance and its recent activity, where the bonus deposit lands.
AccountPage BuildAccountPage(GameObject& canvas) {
    AccountPage out;
    GameObject& page = Parts::Stretched("pageAccount", canvas).gameObject();
    out.page = &page;
    Parts::AddImage(Parts::Stretched("accountBackground", page), ACCOUNT_PAGE, "", true);
    RectTransform& header = Parts::TopBand("accountHeader", page, 220);
    Parts::AddImage(header, ACCOUNT_HEADER);
    Parts::Label("textAccountTitle", header.gameObject(), {-200, 10}, {600, 120}, "My Account", 76, WHITE, true,
                 Alignment::MiddleLeft);

    Parts::Label("labelBalance", page, {0, 470}, {900, 70}, "BALANCE ($)", 44, GREY_INK, true);
    out.textAccountBalance = &Parts::Label("textAccountBalance", page, {0, 340}, {900, 180}, "0", 150, INK, true);
    Parts::Label("labelRecentActivity", page, {-200, -100}, {560, 70}, "Recent activity", 46, INK, true,
                 Alignment::MiddleLeft);

    RectTransform& deposit = Parts::Element("depositActivityItem", page, {0, -250}, {960, 150});
    Parts::AddImage(deposit, DEPOSIT, "panel");
    Parts::Label("textDepositName", deposit.gameObject(), {-150, 0}, {560, 100}, "Bonus deposit", 46, INK, true,
                 Alignment::MiddleLeft);
    Parts::Label("textDepositAmount", deposit.gameObject(), {300, 0}, {300, 100}, "+$500", 52, DEPOSIT_INK, true,
                 Alignment::MiddleRight);
    deposit.transform().SetLocalScale({0, 0, 0});
    out.depositActivityItem = &deposit.gameObject();

    RectTransform& rows = Parts::Element("placeholders", page, {0, -250}, {960, 600});
    for (int i = 0; i < 4; ++i)
        Parts::Shape("placeholderRow", rows.gameObject(), {0, -150.0f * static_cast<float>(i)}, {960, 130}, PLACEHOLDER,
                     "panel");
    out.placeholders = &rows.gameObject();
    page.SetActive(false);
    return out;
}

}  // namespace

void BuildPatternDrawingScene(World& world) {
    world.CreateObject("PatternEventManager").AddComponent<PatternEventManager>();
    PatternTemplates::Register();

    platform::Canvas& canvas = platform::UiBuilder::CreateCanvas(world, "PatternDrawingCanvas", CANVAS_SORT_ORDER);
    GameObject& root = canvas.gameObject();
    // Sibling order is draw order: the inbox lies under the lock screen that fades off it.
    GameObject& inboxPage = Parts::Stretched("pageInbox", root).gameObject();
    InboxController& inbox = InboxScene::Build(world, inboxPage);
    inboxPage.SetActive(false);
    PatternPage pattern = BuildPatternPage(root);
    AccountPage account = BuildAccountPage(root);

    auto& ui = root.AddComponent<PatternDrawingUIController>();
    ui.SetSceneData({pattern.page, account.page, &inboxPage, account.placeholders, account.depositActivityItem,
                     account.textAccountBalance, pattern.fade});

    auto& patternController = world.CreateObject("PatternController").AddComponent<PatternController>();
    patternController.SetSceneData(
        {PatternTemplates::Paths(), &canvas, PatternTemplates::BRIDGE_PATH, pattern.bridgeParent, pattern.patternParent});

    // Last: it starts the others as it is made.
    world.CreateObject("PatternDrawingController")
        .AddComponent<PatternDrawingController>(PatternDrawingController::SceneData{&patternController, &inbox, &ui});
}

}  // namespace puzzle

/*
 * Builds the main UI as one tree of objects under a canvas and collects pointers to the elements
 * that are driven later. MainUiLayout::Build creates the canvas, then runs one helper per page or
 * overlay; each helper adds its branch and writes what it made into the shared MainUiElements. The
 * order of those calls decides what covers what, and each page is left inactive for the controller
 * to switch on. The small functions at the top place an element and give it an image, a text or a
 * button. BuildMainUi runs the whole build and moves the collected elements into a UIController on
 * the canvas root.
 */
#include "core/ui/main_ui_layout.hpp"

#include <string>

#include "core/ui/ui_controller.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/ui_builder.hpp"

namespace core {

using platform::Button;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::UiBuilder;
using platform::Vec2;

namespace {

// Colours of the main UI.
constexpr Color NAVY{0.12f, 0.20f, 0.45f, 1};
constexpr Color GREEN{0.20f, 0.72f, 0.30f, 1};
constexpr Color BLUE{0.20f, 0.50f, 0.90f, 1};
constexpr Color ORANGE{1.00f, 0.60f, 0.10f, 1};
constexpr Color RED{0.86f, 0.20f, 0.24f, 1};
constexpr Color GOLD{1.00f, 0.82f, 0.20f, 1};
constexpr Color DARK{0.15f, 0.15f, 0.18f, 1};
constexpr Color GREY{0.35f, 0.35f, 0.40f, 1};
constexpr Color DIM{0, 0, 0, 0.7f};
constexpr Color WHITE{1, 1, 1, 1};

RectTransform& Element(const char* name, GameObject& parent, Vec2 position, Vec2 size) {
    return UiBuilder::CreateElement(name, parent, position, size);
}

// Anchored to a corner or edge of the parent: `anchor` is the point of the parent's box
// (0..1) and the element's own pivot.
RectTransform& Anchored(const char* name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform& rt = Element(name, parent, {0, 0}, size);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    // Set last, because the offset runs from the anchor to the pivot and both must be in place
    // first. Anchor {1, 1} with position {-30, -30} puts the element's top right corner 30 units
    // in from the parent's top right corner.
    rt.SetAnchoredPosition(position);
    return rt;
}

GameObject& Panel(const char* name, GameObject& parent) { return UiBuilder::CreateStretched(name, parent).gameObject(); }

Image& AddImage(RectTransform& rt, Color color, const char* sprite = "") {
    Image& image = rt.gameObject().AddComponent<Image>();
    image.SetColor(color);
    // The first character is read through the pointer, so `sprite` must point to a string and
    // cannot be null.
    if (*sprite) image.SetSprite(sprite);
    return image;
}

Text& AddText(RectTransform& rt, std::string text, float size, Color color, bool bold = false) {
    Text& t = rt.gameObject().AddComponent<Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetBold(bold);
    return t;
}

// The text sits on a child stretched over the parent, so it follows the parent's size. Bold is the
// default here, while AddText defaults to regular.
Text& Label(const char* name, GameObject& parent, std::string text, float size, Color color, bool bold = true) {
    RectTransform& rt = UiBuilder::CreateStretched(name, parent);
    return AddText(rt, std::move(text), size, color, bold);
}

// Image and Button go on the same object. SettingsTab::ShowToggle relies on that: it recolours a
// toggle through the Image it finds on the button's own object.
Button& MakeButton(RectTransform& rt, Color color, const char* sprite = "button") {
    Image& image = AddImage(rt, color, sprite);
    Button& button = rt.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    return button;
}

// The caption is a child named `labelName`, so it can be looked up again by that name, as
// BuildGameEndPage does for the meter's claim button.
Button& LabelledButton(const char* name, GameObject& parent, Vec2 position, Vec2 size, Color color, const char* labelName,
                       std::string label, float fontSize) {
    RectTransform& rt = Element(name, parent, position, size);
    Button& button = MakeButton(rt, color);
    Label(labelName, rt.gameObject(), std::move(label), fontSize, WHITE);
    return button;
}

void BuildDayStartPage(GameObject& canvas, MainUiElements& e) {
    GameObject& page = Panel("pageStart", canvas);
    e.pageStart = &page;

    e.imageTitle = &AddImage(Element("imageTitle", page, {0, 560}, {820, 300}), GOLD, "title");
    // The game's title card, shown on the first day-start page of a session.
    Label("labelTitle", e.imageTitle->gameObject(), "<size=70>RUN THE</size>\n<size=120>BANK</size>", 120, NAVY);

    RectTransform& dayLabel = Element("dayLabel", page, {0, 250}, {560, 150});
    AddImage(dayLabel, NAVY, "label");
    // Both the plate and its text are kept: the controller hides the whole plate for an upgrade
    // scene and rewrites only the text for each day.
    e.dayLabel = &dayLabel.gameObject();
    e.textDay = &Label("textDay", dayLabel.gameObject(), "DAY 1", 96, WHITE);

    e.buttonStart = &LabelledButton("buttonStart", page, {0, -420}, {620, 210}, GREEN, "labelStart", "START", 100);

    e.buttonUpgrade = &LabelledButton("buttonUpgrade", page, {0, -700}, {520, 160}, BLUE, "labelUpgrade", "UPGRADE", 70);
    // A child of the upgrade button, so it moves and hides with it. The button reaches 260 to the
    // right and 80 up from its centre; the 72 wide badge at {245, 65} reaches 281 and 101, so it
    // overlaps the corner. ShowDayStartPage decides whether it is shown.
    RectTransform& alert = Element("imageRewardAlert", e.buttonUpgrade->gameObject(), {245, 65}, {72, 72});
    e.imageRewardAlert = &AddImage(alert, RED, "alert");
    Label("labelRewardAlert", alert.gameObject(), "!", 56, WHITE);
    alert.gameObject().SetActive(false);

    // Anchor and pivot are both the top left corner, so the 120 wide button covers 40 to 160 units
    // from the left edge and the same distance down from the top.
    RectTransform& settings = Anchored("buttonSettings", page, {0, 1}, {40, -40}, {120, 120});
    e.buttonSettings = &MakeButton(settings, GREY, "gear");
    page.SetActive(false);
}

void BuildPaydayBar(GameObject& page, MainUiElements& e) {
    // The bar's centre is shifted left to make room for the payday circle. The bar spans -450 to
    // 270 across the page and the circle, centred at -90 + 450 = 360 and 180 wide, spans 270 to
    // 450, so the pair is centred as a whole.
    RectTransform& barRect = Element("progressBar", page, {-90, 250}, {720, 56});
    AddImage(UiBuilder::CreateStretched("progressBackground", barRect.gameObject()), DARK, "bar");
    RectTransform& fillArea = UiBuilder::CreateStretched("progressFillArea", barRect.gameObject());
    RectTransform& fill = UiBuilder::CreateStretched("progressFill", fillArea.gameObject());
    AddImage(fill, GREEN, "bar");
    platform::Slider& bar = barRect.gameObject().AddComponent<platform::Slider>();
    bar.SetFillRect(&fill);
    bar.SetInteractable(false);  // it shows progress, a finger cannot drag it
    // Only a resting value: PaydayBar::Setup gives the slider its real range and position once a
    // schedule exists.
    bar.SetValueWithoutNotify(0);
    e.progressBar = &bar;
    e.textPromotionBar = &Label("textPromotionBar", barRect.gameObject(), "0%", 40, WHITE);
    e.textTaskReward = &AddText(Element("textTaskReward", barRect.gameObject(), {-290, 70}, {160, 60}), "$30", 44, DARK, true);

    RectTransform& payday = Element("buttonPaydayFillImage", barRect.gameObject(), {450, 0}, {180, 180});
    // Added before the circle's images so that it is drawn behind them. At 320 wide against the
    // circle's 180, its rays show all around.
    RectTransform& sunburst = Element("paydaySunburst", payday.gameObject(), {0, 0}, {320, 320});
    // The rays reach well outside the circle; without this they would take touches meant for
    // whatever lies next to the button.
    AddImage(sunburst, GOLD, "sunburst").SetRaycastTarget(false);
    // Starts at zero scale because PaydayBar grows it to full size when the bar fills, and puts it
    // back to zero on the next advance.
    sunburst.transform().SetLocalScale({0, 0, 0});
    e.paydaySunburst = &sunburst.gameObject();
    AddImage(UiBuilder::CreateStretched("paydayBackground", payday.gameObject()), GREY, "circle");
    Image& radial = AddImage(UiBuilder::CreateStretched("paydayFillImage", payday.gameObject()), GOLD, "circle");
    radial.SetFillMethod(Image::FillMethod::Radial360);
    radial.SetFillOrigin(Image::RADIAL_TOP);
    radial.SetFillAmount(0);
    e.paydayFillImage = &radial;
    Label("labelPayday", payday.gameObject(), "PAYDAY", 36, WHITE);
    // The button sits on the parent of the circle images and tints the radial fill. It starts
    // disabled; PaydayBar::UpdateFill enables it when the bar is full, and the claim handlers
    // disable it again.
    Button& paydayButton = payday.gameObject().AddComponent<Button>();
    paydayButton.SetTargetGraphic(&radial);
    paydayButton.SetInteractable(false);
    e.buttonPaydayFillImage = &paydayButton;
    e.pulsatingAnimationPayday = &payday.gameObject().AddComponent<PulsatingAnimation>();
}

void BuildMeter(GameObject& page, MainUiElements& e) {
    // The dial's pivot is the needle's hub at the bottom centre.
    RectTransform& meter = Element("meter", page, {0, -200}, {640, 340});
    meter.SetPivot({0.5f, 0});
    // Repeated after the pivot change, so that -200 is the height of the needle's hub and not of
    // the dial's centre.
    meter.SetAnchoredPosition({0, -200});
    AddImage(meter, WHITE, "rewarded_meter");
    e.meter = &meter.gameObject();
    // Zone labels along the arc, at the middle of each zone: 5 up to 14°, 3 up to 27°, 2 beyond.
    struct Zone {
        const char* name;
        const char* text;
        Vec2 position;
    };
    // Positions are taken from the dial's centre, which is 170 above the hub because the dial is
    // 340 high. {88, 64} is therefore 234 up and 88 across from the hub: about 20.6°, the middle
    // of 14° to 27°, at a radius of 250. {0, 80} and {138, 38} give the same radius to within a
    // unit. A new label should keep to it, or it leaves the arc.
    const Zone zones[] = {
        {"labelMeterLeft2", "x2", {-138, 38}}, {"labelMeterLeft3", "x3", {-88, 64}}, {"labelMeter5", "x5", {0, 80}},
        {"labelMeterRight3", "x3", {88, 64}},  {"labelMeterRight2", "x2", {138, 38}},
    };
    for (const Zone& z : zones) AddText(Element(z.name, meter.gameObject(), z.position, {110, 70}), z.text, 48, DARK, true);
    // The pivot is the needle's bottom end, so a rotation swings its tip along the arc. The hub
    // stands 10 units above the dial's lower edge.
    RectTransform& arrow = Anchored("arrow", meter.gameObject(), {0.5f, 0}, {0, 10}, {16, 240});
    AddImage(arrow, DARK, "needle").SetRaycastTarget(false);
    e.arrow = &arrow.gameObject();
    e.meterAnimation = &arrow.gameObject().AddComponent<NeedleSwing>();
    meter.gameObject().SetActive(false);
}

// Holds the ordinary and the bonus variant of the page together, with some elements overlapping on
// purpose. ShowGameEnd picks which of them are active each time the page opens.
void BuildGameEndPage(GameObject& canvas, MainUiElements& e) {
    GameObject& page = Panel("pageEnd", canvas);
    e.pageEnd = &page;

    RectTransform& ribbon = Element("ribbon", page, {0, 640}, {940, 280});
    AddImage(ribbon, RED, "ribbon");
    // The same two-size markup that ShowGameEnd writes with TASK or BONUS in the first line;
    // change both places together.
    e.textRibbon = &Label("textRibbon", ribbon.gameObject(), "<size=80>TASK\n<size=110>COMPLETE", 80, WHITE);

    RectTransform& week = Element("week", page, {0, 440}, {380, 90});
    AddImage(week, NAVY, "label");
    // Caption and number are separate texts so that only the number has to be rewritten. The
    // caption spans -160 to 60 and the number 60 to 160, which leaves 30 units free at each end of
    // the 380 wide plate.
    AddText(Element("labelWeek", week.gameObject(), {-50, 0}, {220, 80}), "WEEK", 56, WHITE, true);
    e.textWeek = &AddText(Element("textWeek", week.gameObject(), {110, 0}, {100, 80}), "1", 56, WHITE, true);

    BuildPaydayBar(page, e);

    GameObject& bonus = Panel("bonusPage", page);
    e.bonusPage = &bonus;
    // The amount stands over the still-loaded scene, a busy crowd: a dim plate keeps it legible.
    AddImage(Element("bonusBackground", bonus, {0, -20}, {640, 440}), DIM, "panel").SetRaycastTarget(false);
    RectTransform& stack = Element("bonusMoneyStackImage", bonus, {0, 60}, {360, 220});
    AddImage(stack, GREEN, "money_stack");
    e.bonusMoneyStackImage = &stack.gameObject();
    e.textBonusAmount = &AddText(Element("textBonusAmount", bonus, {0, -110}, {600, 110}), "+$0", 90, GREEN, true);
    bonus.SetActive(false);

    BuildMeter(page, e);

    Button& meterClaim = LabelledButton("buttonClaimRewarded", page, {0, -400}, {600, 180}, ORANGE, "labelClaimRewarded",
                                        "CLAIM", 50);
    // The name must match the one passed to LabelledButton just above: the result of Find is used
    // without a null check.
    RectTransform& meterLabel = RectTransform::Of(meterClaim.gameObject().transform().Find("labelClaimRewarded")->gameObject());
    // Confines the caption to the upper half of the 180 high button, 0 to 90 above its centre. The
    // amount below it is 80 high at y -40, so it fills -80 to 0 and the two do not overlap.
    meterLabel.SetAnchors({0, 0.5f}, {1, 1});
    meterLabel.SetSizeDelta({0, 0});
    e.textRewardedVideoButton =
        &AddText(Element("textRewardedVideoButton", meterClaim.gameObject(), {0, -40}, {400, 80}), "$150", 64, WHITE, true);
    e.buttonClaimRewarded = &meterClaim;
    meterClaim.gameObject().SetActive(false);

    // Same place and size as the meter's claim button. ShowGameEnd activates one of the two and
    // deactivates the other, so they are not seen together.
    Button& x2 = LabelledButton("buttonClaimX2", page, {0, -400}, {600, 180}, ORANGE, "labelClaimX2", "CLAIM x2", 70);
    e.buttonClaimX2 = &x2;
    e.pulsatingAnimationClaimX2 = &x2.gameObject().AddComponent<PulsatingAnimation>();

    Button& claim = LabelledButton("buttonClaim", page, {0, -640}, {420, 130}, GREEN, "labelClaim", "CLAIM", 60);
    e.buttonClaim = &claim;
    // Hidden at first, as the plain claim is offered only after the delay run by
    // ClaimButtonRoutine.
    claim.gameObject().SetActive(false);

    // A bare marker with no image, standing where the big claim buttons are. CurrencyPresenter
    // receives it as a position reference.
    e.refClaimedMoneyStart = &Element("refClaimedMoneyStart", page, {0, -400}, {10, 10}).gameObject();
    page.SetActive(false);
}

void BuildCurrency(GameObject& canvas, MainUiElements& e) {
    RectTransform& group = Anchored("currency", canvas, {1, 1}, {-30, -30}, {340, 110});
    e.currency = &group.gameObject();
    e.currencyBase = &AddImage(UiBuilder::CreateStretched("currencyBase", group.gameObject()), WHITE, "badge");
    AddImage(Element("currencyIcon", group.gameObject(), {-120, 0}, {80, 80}), GREEN, "money_icon");
    Text& text = AddText(Element("textCurrency", group.gameObject(), {40, 0}, {220, 90}), "0", 60, DARK, true);
    // Turned off for the counter, so its content is shown as plain characters and is not read for
    // markup tags.
    text.SetRichText(false);
    e.textCurrency = &text;
    // Placed at the same spot as the money icon, so the end marker coincides with the icon the
    // player sees.
    e.refClaimedMoneyEnd = &Element("refClaimedMoneyEnd", group.gameObject(), {-120, 0}, {10, 10}).gameObject();
    // Added after textCurrency and currencyBase have been stored, because those fields are its
    // constructor arguments.
    e.currencyCounter = &group.gameObject().AddComponent<CurrencyCounter>(e.textCurrency, e.currencyBase);
    group.gameObject().SetActive(false);
}

// The button is 190 wide, so with its right edge 200 past the screen's edge even its left side is
// 10 units outside. A wider button needs a larger hidden x, or a strip of it stays visible.
void BuildSkipButton(GameObject& canvas, MainUiElements& e) {
    // Pivot on its right edge: at x 200 it is beyond the screen, at -25 just inside it.
    RectTransform& rt = Anchored("buttonSkip", canvas, {1, 0.5f}, {UIController::SKIP_BUTTON_HIDDEN_X, 420}, {190, 120});
    Button& skip = MakeButton(rt, {0.55f, 0.30f, 0.85f, 1});
    Label("labelSkip", rt.gameObject(), "SKIP", 52, WHITE);
    e.buttonSkip = &skip;
    rt.gameObject().SetActive(false);
}

void BuildFailPage(GameObject& canvas, MainUiElements& e) {
    GameObject& page = Panel("pageFail", canvas);
    e.pageFail = &page;
    AddImage(UiBuilder::CreateStretched("failBackground", page), DIM, "");
    AddText(Element("textFailTitle", page, {0, 300}, {900, 160}), "TASK FAILED", 100, WHITE, true);
    Button& retry = LabelledButton("buttonRetry", page, {0, -200}, {520, 180}, GREEN, "labelRetry", "RETRY", 90);
    // Zero scale is the resting state while the page is closed: ShowTaskFailedScreen grows the
    // button from it and CloseFailPage returns to it.
    retry.transform().SetLocalScale({0, 0, 0});
    e.buttonRetry = &retry;
    page.SetActive(false);
}

void BuildSettingsTab(GameObject& canvas, MainUiElements& e) {
    GameObject& tab = Panel("tabSettings", canvas);
    e.tabSettings = &tab;
    AddImage(UiBuilder::CreateStretched("settingsBackground", tab), DIM, "");
    RectTransform& panel = Element("settingsPanel", tab, {0, 0}, {860, 900});
    AddImage(panel, WHITE, "panel");
    GameObject& p = panel.gameObject();
    AddText(Element("textSettingsTitle", p, {0, 360}, {600, 100}), "SETTINGS", 70, DARK, true);
    // The panel reaches 430 to the right and 450 up from its centre; the 100 wide button at {370,
    // 390} reaches 420 and 440, so it stays 10 units inside the corner.
    e.buttonSettingsClose = &LabelledButton("buttonSettingsClose", p, {370, 390}, {100, 100}, RED, "labelSettingsClose", "X", 60);

    RectTransform& hapticRow = Element("rowSettingsHaptic", p, {0, 150}, {760, 140});
    AddText(Element("labelHaptic", hapticRow.gameObject(), {-200, 0}, {320, 100}), "HAPTIC", 60, DARK, true);
    RectTransform& haptic = Element("buttonSettingsHaptic", hapticRow.gameObject(), {220, 0}, {240, 110});
    // Colour and text are placeholders for the ON state. SettingsTab::Open sets both from the real
    // setting each time the tab is opened.
    e.buttonSettingsHaptic = &MakeButton(haptic, SettingsTab::HAPTIC_ON_COLOR);
    e.textSettingsHaptic = &Label("textSettingsHaptic", haptic.gameObject(), "ON", 60, SettingsTab::HAPTIC_ON_TEXT_COLOR);

    RectTransform& privacyRow = Element("rowSettingsGDPR", p, {0, -40}, {760, 140});
    e.rowSettingsGDPR = &privacyRow.gameObject();
    e.buttonSettingsGDPR = &LabelledButton("buttonSettingsGDPR", privacyRow.gameObject(), {0, 0}, {600, 110}, BLUE,
                                           "labelSettingsGDPR", "PRIVACY POLICY", 50);
    // The privacy row is switched on once, by UIController::SingletonAwake, while the consent row
    // below is decided again at every opening of the tab.
    privacyRow.gameObject().SetActive(false);

    RectTransform& consentRow = Element("rowSettingsCMP", p, {0, -220}, {760, 140});
    e.rowSettingsCMP = &consentRow.gameObject();
    e.buttonSettingsCMP = &LabelledButton("buttonSettingsCMP", consentRow.gameObject(), {0, 0}, {600, 110}, BLUE,
                                          "labelSettingsCMP", "CONSENT SETTINGS", 50);
    consentRow.gameObject().SetActive(false);
    tab.SetActive(false);
}

void BuildHint(GameObject& canvas, MainUiElements& e) {
    RectTransform& rt = Element("hint", canvas, {0, 560}, {920, 150});
    // One group on the hint's root fades the plate and the text together, which is why the
    // controller keeps the group and not the image.
    platform::CanvasGroup& group = rt.gameObject().AddComponent<platform::CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);  // a hint never swallows the touch that dismisses it
    AddImage(UiBuilder::CreateStretched("hintBackground", rt.gameObject()), {0, 0, 0, 0.6f}, "panel");
    e.textHint = &Label("textHint", rt.gameObject(), "", 56, WHITE);
    e.hint = &group;
    rt.gameObject().SetActive(false);
}

}  // namespace

// Ties MONEY_ICON_PATH to a function that builds one icon on demand. The lambda captures nothing,
// so it stays valid however long the registration lasts.
void MainUiLayout::RegisterTemplates() {
    platform::Resources::RegisterTemplate(MONEY_ICON_PATH, [](platform::World& world, platform::Transform* parent) -> GameObject& {
        GameObject& icon = world.CreateObject("moneyIcon", parent);
        RectTransform& rt = RectTransform::Of(icon);
        rt.SetSizeDelta({90, 56});
        Image& image = icon.AddComponent<Image>();
        image.SetColor(GREEN);
        image.SetSprite("money_icon");
        // Icons may pass over buttons; they must not take touches from them.
        image.SetRaycastTarget(false);
        return icon;
    });
}

// Registers the icon template first, since the returned elements carry its path and their user may
// ask for an icon at once.
MainUiElements MainUiLayout::Build(platform::World& world) {
    RegisterTemplates();
    MainUiElements e;
    platform::Canvas& canvas = UiBuilder::CreateCanvas(world, ROOT_NAME, SORT_ORDER);
    e.canvas = &canvas;
    GameObject& root = canvas.gameObject();

    // Sibling order is draw order: pages first, overlays above them.
    BuildDayStartPage(root, e);
    // An empty panel: it gives the in-game state a page object of its own, so ShowPage can treat
    // it like the others.
    e.pageInGame = &Panel("pageInGame", root);
    e.pageInGame->SetActive(false);
    BuildGameEndPage(root, e);
    BuildCurrency(root, e);
    BuildSkipButton(root, e);
    BuildFailPage(root, e);
    BuildSettingsTab(root, e);
    BuildHint(root, e);
    e.parentAnimationOverlay = &Panel("parentAnimationOverlay", root);

    // A fully transparent image over the whole screen. It is invisible but still a touch target,
    // so switching it on stops input to everything built before it.
    RectTransform& blocker = UiBuilder::CreateStretched("blocker", root);
    AddImage(blocker, platform::Color::Clear(), "");
    e.blocker = &blocker.gameObject();
    blocker.gameObject().SetActive(false);

    // Built last so that it covers everything else, and left active: the screen stays black until
    // OnDayStarted fades it out. With raycasts off it does not block touches while it fades.
    RectTransform& black = UiBuilder::CreateStretched("imageBlack", root);
    Image& blackImage = AddImage(black, platform::Color::Black(), "");
    blackImage.SetRaycastTarget(false);
    e.imageBlack = &blackImage;

    e.moneyIconPath = MONEY_ICON_PATH;
    return e;
}

UIController& BuildMainUi(platform::World& world) {
    MainUiElements elements = MainUiLayout::Build(world);
    // Fetched before the elements are moved away, because the canvas pointer is read from them.
    // The controller still needs its Init call after this; nothing here wires the buttons or
    // events.
    GameObject& root = elements.canvas->gameObject();
    return root.AddComponent<UIController>(std::move(elements));
}

}  // namespace core

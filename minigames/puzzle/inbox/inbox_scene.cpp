// Scene data of the inbox: layout, the row template, colours and pictures. No logic here.
#include "minigames/puzzle/inbox/inbox_scene.hpp"

#include "core/ui/scene_hint.hpp"
#include "minigames/puzzle/inbox/email_texts.hpp"
#include "minigames/puzzle/inbox/inbox_animator_controllers.hpp"
#include "minigames/puzzle/inbox/inbox_controller.hpp"
#include "minigames/puzzle/inbox/sliding_email.hpp"
#include "minigames/puzzle/pattern/phone_ui_parts.hpp"
#include "platform/animator/animator.hpp"
#include "platform/object/world.hpp"
#include "platform/resources/resources.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/vertical_layout_group.hpp"

namespace puzzle {

using platform::Alignment;
using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;
using Parts = PhoneUiParts;

namespace {

constexpr Color PAGE{0.93f, 0.94f, 0.96f, 1};
constexpr Color HEADER{0.16f, 0.36f, 0.80f, 1};
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color INK{0.12f, 0.12f, 0.16f, 1};
constexpr Color GREY_INK{0.36f, 0.38f, 0.44f, 1};
constexpr Color DIVIDER{0.86f, 0.87f, 0.90f, 1};
constexpr Color BADGE{0.90f, 0.18f, 0.20f, 1};
// Serves both as the arrow on the white archive box and as the archiveColor handed to the
// controller, so the two match.
constexpr Color ARCHIVE{0.18f, 0.66f, 0.30f, 1};
// The can's slits and the controller's trashColor share this value, which lets the slits look like
// gaps through the can.
constexpr Color TRASH{0.86f, 0.18f, 0.18f, 1};
constexpr Color THUMBS_UP{0.20f, 0.72f, 0.32f, 1};
constexpr Color THUMBS_DOWN{0.88f, 0.22f, 0.22f, 1};

// A white trash can with its caption, the icon revealed behind a row swiped left.
void BuildTrashIcon(GameObject& icon) {
    Parts::Shape("trashHandle", icon, {0, 60}, {34, 14}, WHITE, "bar");
    Parts::Shape("trashLid", icon, {0, 48}, {86, 14}, WHITE, "bar");
    Parts::Shape("trashBody", icon, {0, 12}, {64, 62}, WHITE, "panel");
    // Three slits, centred and 16 apart, drawn after the body so that they lie on top of it.
    for (float x : {-16.0f, 0.0f, 16.0f}) Parts::Shape("trashSlit", icon, {x, 12}, {6, 42}, TRASH, "bar");
    Parts::Label("trashCaption", icon, {0, -44}, {200, 40}, "DELETE", 30, WHITE, true);
}

// A white archive box with a down arrow, the icon revealed behind a row swiped right.
void BuildArchiveIcon(GameObject& icon) {
    Parts::Shape("archiveLid", icon, {0, 48}, {92, 16}, WHITE, "panel");
    Parts::Shape("archiveBox", icon, {0, 14}, {80, 54}, WHITE, "panel");
    Parts::Label("archiveArrow", icon, {0, 14}, {60, 54}, "\xE2\xAC\x87", 40, ARCHIVE, true);
    Parts::Label("archiveCaption", icon, {0, -44}, {200, 40}, "ARCHIVE", 30, WHITE, true);
}

// Runs each time CreateEmail instantiates EMAIL_PATH, with a null parent when the list is missing.
// The caller looks for SlidingEmail on the returned object, so the component must sit on the row
// itself. InboxPlayer finds the row and its parts by the names given here.
GameObject& BuildEmailRow(platform::World& world, platform::Transform* parent) {
    GameObject& row = world.CreateObject("Email", parent);
    RectTransform& rect = RectTransform::Of(row);
    rect.SetSizeDelta({1080, InboxScene::ROW_HEIGHT});
    platform::Image& bg = Parts::AddImage(rect, Color::Clear(), "", true);

    // The archive icon rests left of centre and the trash icon right of it, since a card moving
    // right uncovers the left side and the other way round. Both are built before the card so that
    // it covers them.
    RectTransform& archive = Parts::Element("archiveIcon", row, {-SlidingEmail::ICON_REST_OFFSET, 0}, {200, 150});
    BuildArchiveIcon(archive.gameObject());
    RectTransform& trash = Parts::Element("trashIcon", row, {SlidingEmail::ICON_REST_OFFSET, 0}, {200, 150});
    BuildTrashIcon(trash.gameObject());

    // Fills the row and carries the picture, texts and divider as children, so they all travel
    // with it while the row and its icons stay put.
    RectTransform& card = Parts::Stretched("slidingEmail", row);
    Parts::AddImage(card, WHITE, "", true);
    GameObject& c = card.gameObject();
    // Spans x from -504 to -388. The texts begin at -25 - 335 = -360, which leaves a gap of 28
    // beside the picture.
    platform::Image& profile = Parts::Shape("profileImage", c, {-446, 0}, {116, 116}, WHITE, "avatar");
    // The texts start out empty, as the words come with each email through SlidingEmail::Init.
    platform::Text& subject = Parts::Label("subjectText", c, {-25, 36}, {670, 56}, "", 40, INK, true, Alignment::MiddleLeft);
    platform::Text& body = Parts::Label("bodyText", c, {-25, -30}, {670, 84}, "", 30, GREY_INK, false, Alignment::MiddleLeft);
    // With a row height of 170 the centre lies at -83, so the 3 high line ends just inside the
    // row's lower edge at -85.
    Parts::Shape("divider", c, {0, -InboxScene::ROW_HEIGHT / 2 + 2}, {1080, 3}, DIVIDER);

    auto& email = row.AddComponent<SlidingEmail>();
    email.SetTargetGraphic(&bg);
    SlidingEmail::SceneData data;
    data.profileImage = &profile;
    data.bgImage = &bg;
    data.subjectText = &subject;
    data.bodyText = &body;
    data.slidingEmail = &card;
    data.trashIcon = &trash;
    data.archiveIcon = &archive;
    // The limits are half the row's width of 1080 to either side of its centre; change them along
    // with the width.
    data.minX = InboxScene::ROW_MIN_X;
    data.maxX = InboxScene::ROW_MAX_X;
    email.SetSceneData(std::move(data));
    // A row at rest shows neither icon; SlidingEmail keeps references to both in its scene data.
    archive.gameObject().SetActive(false);
    trash.gameObject().SetActive(false);
    return row;
}

// A hand with its thumb up on a round; turned over, it is the thumbs-down.
platform::Animator& BuildThumbs(const char* name, GameObject& page, Color disc, bool down) {
    // Both symbols share this place on the page, so only one should show at a time.
    RectTransform& root = Parts::Element(name, page, {0, -120}, {300, 300});
    GameObject& g = root.gameObject();
    Parts::Shape("thumbsDisc", g, {0, 0}, {300, 300}, disc, "circle");
    Parts::Shape("thumbsCuff", g, {-88, -34}, {46, 124}, WHITE, "panel");
    Parts::Shape("thumbsFist", g, {8, -38}, {124, 132}, WHITE, "panel");
    Parts::Shape("thumbsThumb", g, {-30, 62}, {48, 120}, WHITE, "bar");
    // Grey lines across the fist set the fingers apart; at -10, -40 and -70 they stay within its
    // span from -104 to 28.
    for (float y : {-10.0f, -40.0f, -70.0f}) Parts::Shape("thumbsFinger", g, {18, y}, {100, 6}, DIVIDER, "bar");
    // Half a turn about the centre moves the thumb from (-30, 62) to (30, -62), so one drawing
    // serves both symbols.
    if (down) root.transform().SetLocalEulerAngles({0, 0, 180});
    // Matches the scale of the animator's "Hidden" state, so nothing shows before the first
    // "Show".
    root.transform().SetLocalScale({0, 0, 0});
    return g.AddComponent<platform::Animator>(down ? InboxAnimatorControllers::ThumbsDown()
                                                   : InboxAnimatorControllers::ThumbsUp());
}

}  // namespace

// Must run before InboxController::Init, which instantiates rows by this path; Build takes care of
// it.
void InboxScene::RegisterTemplates() { platform::Resources::RegisterTemplate(EMAIL_PATH, &BuildEmailRow); }

// Builds the page from back to front, because later siblings are drawn over earlier ones:
// background, list, header, thumbs, flash. The controller comes back wired but idle, and no email
// exists until the caller runs its Init.
InboxController& InboxScene::Build(platform::World& world, GameObject& page) {
    RegisterTemplates();
    Parts::AddImage(Parts::Stretched("inboxBackground", page), PAGE);

    // The list before the header: a row collapsing at the top slips under it, not over it.
    RectTransform& list = Parts::TopBand("emailParent", page, 1920 - HEADER_HEIGHT - 40, HEADER_HEIGHT + 8);
    auto& layout = list.gameObject().AddComponent<platform::VerticalLayoutGroup>();
    // Even the largest inbox fits without scrolling: nine rows and eight gaps take 9 * 170 + 8 * 6
    // = 1578 of the list's 1920 - 262 - 40 = 1618. Raising MAX_EMAILS or the row height needs this
    // sum checked again.
    layout.SetSpacing(ROW_SPACING);
    layout.SetChildControlWidth(true);

    RectTransform& header = Parts::TopBand("inboxHeader", page, HEADER_HEIGHT);
    Parts::AddImage(header, HEADER);
    GameObject& h = header.gameObject();
    Parts::Label("textInboxTitle", h, {-300, 44}, {440, 120}, "\xE2\x9C\x89 Inbox", 84, WHITE, true, Alignment::MiddleLeft);
    // The circle and its number share this container, so the controller's badge pop scales them
    // together.
    RectTransform& remaining = Parts::Element("emailsRemainingContainer", h, {-20, 44}, {104, 104});
    Parts::AddImage(remaining, BADGE, "circle");
    // The "0" is a placeholder that Init replaces with the number of emails.
    platform::Text& badge = Parts::AddText(Parts::Stretched("textInboxBadge", remaining.gameObject()), "0", 60, WHITE, true);
    Parts::Label("textInboxHelp", h, {0, -82}, {1040, 64},
                 "Swipe \xE2\x86\x92 to archive mail      Swipe \xE2\x86\x90 to delete phishing", 36, WHITE)
        .gameObject()
        .AddComponent<core::SceneHint>();

    platform::Animator& thumbsDown = BuildThumbs("thumbsDown", page, THUMBS_DOWN, true);
    platform::Animator& thumbsUp = BuildThumbs("thumbsUp", page, THUMBS_UP, false);

    // Added last, so the flash tints everything else on the page. It starts inactive, and
    // StartFlash switches it on and sets the colour for each result.
    RectTransform& flash = Parts::Stretched("flashImage", page);
    platform::Image& flashImage = Parts::AddImage(flash, InboxController::SUCCESS_FLASH);
    flash.gameObject().SetActive(false);

    InboxController::SceneData data;
    data.textInboxBadge = &badge;
    data.emailTemplate = EMAIL_PATH;
    data.emailParent = &list.gameObject();
    // Tints and avatars are drawn independently, so 6 colours and 4 pictures give 24 different
    // looks.
    data.randomizedUserColors = {{0.30f, 0.52f, 0.95f, 1}, {0.96f, 0.56f, 0.22f, 1}, {0.56f, 0.36f, 0.86f, 1},
                                 {0.18f, 0.62f, 0.62f, 1}, {0.90f, 0.38f, 0.56f, 1}, {0.42f, 0.66f, 0.28f, 1}};
    data.userIcons = {"avatar_anna", "avatar_ben", "avatar_chloe", "avatar_david"};
    // InboxPlayer recognises phishing by "skull" in the sprite name, so a renamed picture must
    // keep that word.
    data.skullIcon = "skull";
    // These assignments copy both lists, so the controller's texts are separate from the shared
    // ones.
    data.randomEmails = EmailTexts::Genuine();
    data.randomPhishing = EmailTexts::Phishing();
    data.trashColor = TRASH;
    data.archiveColor = ARCHIVE;
    data.flashImage = &flashImage;
    data.emailsRemainingContainer = &remaining.gameObject();
    data.thumbsDownAnimation = &thumbsDown;
    data.thumbsUpAnimation = &thumbsUp;
    // The controller lives outside the page, so its object does not depend on the page being
    // active while Init prepares the hidden inbox.
    auto& inbox = world.CreateObject("InboxController").AddComponent<InboxController>();
    inbox.SetSceneData(std::move(data));
    return inbox;
}

}  // namespace puzzle

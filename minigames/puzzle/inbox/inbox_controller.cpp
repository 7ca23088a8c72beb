/*
 * Fills the inbox with a random mix of genuine and phishing rows, then keeps score as they are
 * swiped. Init must follow SetSceneData, since it creates the rows from that data before it
 * subscribes to the hub's EmailDone event. Each result starts a flash, which Update then fades
 * frame by frame, and a correct one also moves the processed count towards the total. When the two
 * meet, TaskCompleted is raised on the same hub.
 */
#include "minigames/puzzle/inbox/inbox_controller.hpp"

#include <algorithm>
#include <string>

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/sound/sound_manager.hpp"
#include "minigames/puzzle/inbox/inbox_easing.hpp"
#include "minigames/puzzle/inbox/sliding_email.hpp"
#include "minigames/puzzle/pattern/pattern_event_manager.hpp"
#include "platform/animator/animator.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/random/random.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace puzzle {

namespace {

template <class T>
const T* Pick(const std::vector<T>& list) {
    // An empty list gives null before an index is drawn, so callers need a fallback. The pointer
    // leads into the list itself and holds only while the list is unchanged.
    if (list.empty()) return nullptr;
    return &list[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void InboxController::Init() {
    _processedEmail = 0;
    // The upper bound is exclusive, hence the + 1 that lets MAX_EMAILS itself come up.
    _emailCount = platform::Random::Range(MIN_EMAILS, MAX_EMAILS + 1);
    // Each row is drawn on its own, so the number of phishing mails varies and may even be zero.
    for (int i = 0; i < _emailCount; ++i) CreateEmail(platform::Random::value() < PHISHING_CHANCE);
    UpdateInboxBadge();
    // Dropping the earlier subscription keeps a second Init from counting each result twice.
    _subscriptions.Clear();
    PatternEventManager* hub = PatternEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the inbox found no pattern event manager");
        return;
    }
    _subscriptions += hub->EmailDone.Add([this](bool ok) { OnEmailDone(ok); });
}

void InboxController::CreateEmail(bool phishing) {
    platform::GameObject* parent = _scene.emailParent.Get();
    platform::GameObject* row = platform::Resources::Instantiate(_scene.emailTemplate, parent ? &parent->transform() : nullptr);
    SlidingEmail* email = row ? row->GetComponent<SlidingEmail>() : nullptr;
    if (!email) {
        platform::Log::Error("email template '" + _scene.emailTemplate + "' has no SlidingEmail");
        return;
    }
    const EmailText* text = Pick(phishing ? _scene.randomPhishing : _scene.randomEmails);
    email->SetupColors(_scene.archiveColor, _scene.trashColor);
    // Phishing rows always get the skull, while the tint below is random for both kinds and so
    // tells the player nothing.
    const std::string* icon = phishing ? &_scene.skullIcon : Pick(_scene.userIcons);
    const platform::Color* tint = Pick(_scene.randomizedUserColors);
    if (!text) platform::Log::Error(std::string("the inbox has no ") + (phishing ? "phishing" : "genuine") + " email texts");
    email->Init(icon ? *icon : std::string(), tint ? *tint : platform::Color::White(), text ? text->subject : "",
                text ? text->body : "", phishing);
}

void InboxController::UpdateInboxBadge() {
    if (platform::Text* badge = _scene.textInboxBadge.Get()) badge->SetText(std::to_string(_emailCount - _processedEmail));
}

void InboxController::OnEmailDone(bool isSuccessful) {
    StartFlash(isSuccessful ? SUCCESS_FLASH : FAILURE_FLASH);
    if (isSuccessful) {
        // A wrong swipe leaves the count alone: with 7 emails and 3 processed, the badge stays at
        // 4.
        ++_processedEmail;
    } else {
        Restart(_scene.thumbsDownAnimation);
        core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Failure);
    }
    UpdateInboxBadge();
    if (_processedEmail != _emailCount) return;
    // A thumbs-down from a recent mistake may still be playing in the same spot, so it is switched
    // off before the thumbs-up appears.
    if (platform::Animator* down = _scene.thumbsDownAnimation.Get()) down->gameObject().SetActive(false);
    Restart(_scene.thumbsUpAnimation);
    // The thumbs-up is the inbox's cheer: heard as well as seen.
    core::SoundManager::Play(platform::SoundCue::Success);
    if (PatternEventManager* hub = PatternEventManager::Instance()) hub->TaskCompleted.Raise();
}

void InboxController::Restart(const platform::Ref<platform::Animator>& animation) {
    platform::Animator* animator = animation.Get();
    if (!animator) return;
    animator->gameObject().SetActive(true);
    animator->Play(STATE_SHOW, 0);
}

void InboxController::StartFlash(platform::Color color) {
    // Kept apart from the image, whose own colour is overwritten on each frame of the fade. A
    // result arriving during a flash restarts it from full strength.
    _flashColor = color;
    _flashT = 0;
    _flashing = true;
    if (platform::Image* flash = _scene.flashImage.Get()) {
        flash->gameObject().SetActive(true);
        flash->SetColor(color);
    }
}

void InboxController::Update() {
    if (!_flashing) return;
    // At a rate of 2 the flash lasts half a second. The clamp makes the last step land on exactly
    // 1, where the colour is fully transparent and the badge is back at scale 1.
    _flashT = std::min(_flashT + FLASH_RATE * platform::Time::deltaTime(), 1.0f);
    if (platform::Image* flash = _scene.flashImage.Get())
        flash->SetColor(platform::Lerp(_flashColor, _flashColor.WithAlpha(0), _flashT));
    if (platform::GameObject* badge = _scene.emailsRemainingContainer.Get()) {
        // Starts at 1.3 and springs past its goal: at _flashT 0.2 ElasticOut gives 1.25, so the
        // scale is 1.3 - 0.375 = 0.925.
        const float s = 1 + BADGE_POP - BADGE_POP * inbox_easing::ElasticOut(_flashT);
        badge->transform().SetLocalScale({s, s, 1});
    }
    if (_flashT < 1) return;
    _flashing = false;
    if (platform::Image* flash = _scene.flashImage.Get()) flash->gameObject().SetActive(false);
}

}  // namespace puzzle

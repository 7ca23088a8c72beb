/*
 * Plays the claim animation: icons burst out of a start point, then fly one by one to the badge
 * while its number counts up. Hub events start a claim routine, which raises the input blocker,
 * awaits the icon routine and then reports completion according to the kind of claim. Claims may
 * overlap, so a running count decides when the blocker lifts. A second counter, of scene loads,
 * lets a claim notice that the next scene began loading while it was playing.
 */
#include "core/currency/currency_presenter.hpp"

#include <vector>

#include "core/data/data_controller.hpp"
#include "core/events/event_manager.hpp"
#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/helpers/extension_methods.hpp"
#include "core/sound/sound_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"
#include "platform/resources/pool.hpp"
#include "platform/tween/tweens.hpp"

namespace core {

void CurrencyPresenter::SubscribeEvents() {
    // Dropping the old subscriptions first keeps a second call from handling each event twice.
    _subscriptions.Clear();
    EventManager& hub = EventManager::Instance();
    _subscriptions += hub.CurrencyUpdated.Add([this](int currency) {
        if (CurrencyCounter* counter = _elements.counter.Get()) counter->SetCurrency(currency);
    });
    _subscriptions += hub.CurrencyEarned.Add([this](int amount) { OnCurrencyEarned(amount); });
    _subscriptions += hub.BonusCurrencyEarned.Add([this](int amount) { _bonusAmount = amount; });
    _subscriptions += hub.RewardClaimed.Add([this](int) { StartRoutine(ClaimRoutine(ClaimKind::Task)); });
    _subscriptions += hub.OfflineRewardsClaimed.Add([this] { StartRoutine(ClaimRoutine(ClaimKind::Offline)); });
    _subscriptions += hub.LoadingSceneStarted.Add([this] { ++_sceneLoads; });
}

void CurrencyPresenter::OnCurrencyEarned(int amount) {
    // Only a loss flashes the badge; zero and gains return here.
    if (amount >= 0) return;
    if (CurrencyCounter* counter = _elements.counter.Get()) counter->FlashPenalty();
}

void CurrencyPresenter::StartBonusClaim() { StartRoutine(ClaimRoutine(ClaimKind::Bonus)); }

std::size_t CurrencyPresenter::iconsInFlight() const {
    // Counts the icons the pool has out, whoever spawned them, including those still bursting.
    return _elements.iconPath.empty() ? 0 : platform::Pools::Get(_elements.iconPath).spawnedCount();
}

void CurrencyPresenter::PrewarmIcons() {
    if (_elements.iconPath.empty()) return;
    platform::Pools::Get(_elements.iconPath).Prewarm(CLAIM_ANIM_MONEY_COUNT);
}

void CurrencyPresenter::SetBlocker(bool on) {
    if (platform::GameObject* blocker = _elements.blocker.Get()) blocker->SetActive(on);
}

// The data controller's amount comes first; without one, the number on the badge stands in, and
// without a badge, 0.
int CurrencyPresenter::CurrentCurrency() const {
    if (const DataController* data = DataController::Instance()) return data->Currency();
    const CurrencyCounter* counter = _elements.counter.Get();
    return counter ? counter->ShownValue() : 0;
}

platform::Vec3 CurrencyPresenter::PointOf(const platform::Ref<platform::GameObject>& point) const {
    return point ? point->transform().position() : transform().position();
}

// Picks a point at BURST_RADIUS from the start, at the same depth. The random vector is scaled to
// length 1, so (0.3, 0.4) with length 0.5 becomes (0.6, 0.8), and the radius may then flip it to
// the opposite side. A vector too short to divide by gives the start point itself.
platform::Vec3 CurrencyPresenter::BurstPoint(platform::Vec3 start) {
    const platform::Vec2 inside = platform::Random::InsideUnitCircle();
    const float length = glm::length(inside);
    const platform::Vec2 direction = length > 0.00001f ? inside / length : platform::Vec2(0, 0);
    const float radius = platform::Random::Range(0, 2) == 0 ? BURST_RADIUS : -BURST_RADIUS;
    return {start.x + direction.x * radius, start.y + direction.y * radius, start.z};
}

void CurrencyPresenter::FlyIconToBadge(platform::GameObject& icon, float duration) {
    // Stops the burst move if it is still running, as it would fight the flight over the icon's
    // position.
    platform::KillTweensOf(icon);
    platform::Ref<platform::GameObject> ref = &icon;
    // The badge position is read once, at launch. On landing the icon goes back to the pool,
    // provided it still exists.
    ExtensionMethods::Move(icon.transform(), PointOf(_elements.claimEnd), duration, [ref] {
        platform::GameObject* g = ref.Get();
        if (!g) return;
        platform::Pools::Despawn(*g);
        SoundManager::Play(platform::SoundCue::MoneyLanded);
    });
}

platform::Routine CurrencyPresenter::UpdateCurrencyRoutine(platform::Vec3 start, std::function<void()> done) {
    CurrencyCounter* counter = _elements.counter.Get();
    platform::GameObject* overlay = _elements.overlay.Get();
    if (_elements.iconPath.empty() || !overlay) {
        // Nothing to fly: still show the new amount and hand control back.
        if (counter) counter->SetCurrency(CurrentCurrency());
        // This early way out has to call done as well, or a caller waiting for it would never
        // continue.
        if (done) done();
        co_return;
    }
    // Read before the burst's waits, because a CurrencyUpdated during them writes the new amount
    // to the label. Counting from the label after that would start at the target.
    const int shownAtStart = counter ? counter->ShownValue() : 0;
    std::vector<platform::Ref<platform::GameObject>> icons;
    icons.reserve(CLAIM_ANIM_MONEY_COUNT);
    platform::ObjectPool& pool = platform::Pools::Get(_elements.iconPath);
    for (int i = 0; i < CLAIM_ANIM_MONEY_COUNT; ++i) {
        // When the pool gives no icon the slot is skipped, but its haptic tap and its wait still
        // happen, so the rhythm stays the same.
        if (platform::GameObject* icon = pool.Spawn(start, platform::Quat(1, 0, 0, 0), &overlay->transform())) {
            ExtensionMethods::Move(icon->transform(), BurstPoint(start), BURST_DURATION);
            icons.emplace_back(icon);
        }
        HapticFeedbackManager::SetHapticImpact(ImpactType::Soft);
        co_await platform::Wait::Seconds(BURST_INTERVAL);
    }
    // The target is read only now, so a change of currency during the burst is included.
    if (counter) counter->CountTo(shownAtStart, CurrentCurrency(), COUNT_DURATION);
    for (const auto& ref : icons) {
        // An icon may have been destroyed during the waits, so each Ref is resolved again just
        // before its flight.
        if (platform::GameObject* icon = ref.Get()) FlyIconToBadge(*icon, FLY_DURATION);
        HapticFeedbackManager::SetHapticImpact(ImpactType::Soft);
        co_await platform::Wait::Seconds(FLY_INTERVAL);
    }
    co_await platform::Wait::Seconds(FINAL_WAIT);
    if (done) done();
}

platform::Routine CurrencyPresenter::ClaimRoutine(ClaimKind kind) {
    // A count and not a flag: with two claims running, the first to finish takes it from 2 to 1
    // and the blocker stays up for the other.
    ++_claimRunning;
    SetBlocker(true);
    // Remembered so that any scene load begun during the animation shows up as a difference at the
    // end.
    const unsigned loadsAtStart = _sceneLoads;
    co_await platform::Wait::NextFrame();
    // Only a bonus claim has its own starting point; task and offline claims share one. If the
    // point is missing, PointOf uses this object's position.
    const platform::Vec3 start = PointOf(kind == ClaimKind::Bonus ? _elements.bonusStart : _elements.claimStart);
    co_await UpdateCurrencyRoutine(start, {});
    co_await platform::Wait::NextFrame();
    // Lowered before the events are raised, so the test at the end also sees a claim that a
    // handler has begun meanwhile. A bonus claim raises no event here.
    --_claimRunning;
    // Control goes back first; the blocker lifts after, as the next scene starts loading.
    // When the next scene is already on its way, asking for it again would load it twice.
    if (kind == ClaimKind::Task && _sceneLoads != loadsAtStart)
        platform::Log::Info("claim animation ended after the next scene load began: not asked again");
    else if (kind == ClaimKind::Task) EventManager::Instance().UITaskCompleted.Raise();
    else if (kind == ClaimKind::Offline) EventManager::Instance().OfflineRewardsClaimCompleted.Raise();
    if (_claimRunning == 0) SetBlocker(false);
}

}  // namespace core

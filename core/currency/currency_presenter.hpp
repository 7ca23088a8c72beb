#pragma once
#include <functional>
#include <string>

#include "core/currency/currency_counter.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/routine/routine.hpp"

namespace core {

// Shows money moving: keeps the badge in step with the currency, and runs the three claim
// routines (task reward, bonus day, offline reward) that burst a cloud of money icons out of
// a point, fly them into the badge while it counts up, and then hand control back.
// The currency itself is already updated when an animation starts.
class CurrencyPresenter final : public platform::Component {
public:
    static constexpr int CLAIM_ANIM_MONEY_COUNT = 25;
    static constexpr float BURST_DURATION = 0.2f;
    static constexpr float BURST_INTERVAL = 0.005f;
    static constexpr float BURST_RADIUS = 100.0f;
    static constexpr float FLY_DURATION = 0.5f;
    static constexpr float FLY_INTERVAL = 0.025f;
    static constexpr float FINAL_WAIT = 0.5f;
    // The count-up lasts as long as the icons take to fly in.
    static constexpr float COUNT_DURATION = CLAIM_ANIM_MONEY_COUNT * FLY_INTERVAL + FINAL_WAIT;

    struct Elements {
        platform::Ref<CurrencyCounter> counter;
        platform::Ref<platform::GameObject> overlay;     // icons fly under it, above the pages
        platform::Ref<platform::GameObject> claimStart;  // task and offline claims burst here
        platform::Ref<platform::GameObject> bonusStart;  // the bonus page's money stack
        platform::Ref<platform::GameObject> claimEnd;    // the badge
        platform::Ref<platform::GameObject> blocker;
        std::string iconPath;                            // the pooled icon's template
    };

    explicit CurrencyPresenter(Elements elements) : _elements(std::move(elements)) {}

    // Listens to the hub; the main UI calls it from its own Init, in the hub's listener order.
    void SubscribeEvents();
    void UnsubscribeEvents() { _subscriptions.Clear(); }

    // The bonus day's claim: from the money stack, raising nothing at the end.
    void StartBonusClaim();
    int bonusAmount() const { return _bonusAmount; }
    bool claimRunning() const { return _claimRunning > 0; }
    // Icons out of their pool: bursting or flying to the badge.
    std::size_t iconsInFlight() const;
    // Makes sure a claim finds its icons waiting (pools park in the scene, so once per scene).
    void PrewarmIcons();

    // Bursts the icons from `start`, counts the badge up to the player's currency and flies
    // the icons in; then calls `done`.
    platform::Routine UpdateCurrencyRoutine(platform::Vec3 start, std::function<void()> done);
    // Where a burst icon lands: BURST_RADIUS from the start in a random direction, or on it.
    static platform::Vec3 BurstPoint(platform::Vec3 start);
    // Sends one icon to the badge and back to its pool when it arrives.
    void FlyIconToBadge(platform::GameObject& icon, float duration);

private:
    enum class ClaimKind { Task, Bonus, Offline };
    platform::Routine ClaimRoutine(ClaimKind kind);
    void OnCurrencyEarned(int amount);
    void SetBlocker(bool on);
    int CurrentCurrency() const;
    platform::Vec3 PointOf(const platform::Ref<platform::GameObject>& point) const;

    Elements _elements;
    int _bonusAmount = 0;
    int _claimRunning = 0;
    unsigned _sceneLoads = 0;  // scene loads begun, to tell whether the flow moved on mid-claim
    platform::Subscriptions _subscriptions;
};

}  // namespace core

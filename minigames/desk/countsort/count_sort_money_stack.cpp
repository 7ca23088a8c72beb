/*
 * Holds one counted stack from its first bill to the report that its band has closed. Init locks
 * it and fits the band and hit shape to the final size before any bill arrives; AddBill then
 * records the bills, and CloseStack shows the band, waits and raises StackClosed. It stays locked
 * after that until someone calls Unlock.
 */
#include "minigames/desk/countsort/count_sort_money_stack.hpp"

#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/desk/countsort/count_sort_event_manager.hpp"
#include "minigames/desk/countsort/count_sort_money_band.hpp"
#include "platform/physics/box_collider.hpp"

namespace desk {

void CountSortMoneyStack::SetSceneData(SceneData data) { _scene = std::move(data); }

void CountSortMoneyStack::Awake() {
    // A bill joins every frame of the count: room for them all now, none to be made then.
    _bills.reserve(MAX_BILLS);
    // The template's own children are counted in, so the bills get their room on top of them.
    transform().ReserveChildren(transform().childCount() + MAX_BILLS);
}

void CountSortMoneyStack::Init(int amount) {
    Lock();
    _bills.clear();
    _amount = amount;
    if (CountSortMoneyBand* band = _scene.band.Get()) {
        band->Init(amount);
        band->gameObject().SetActive(false);
    }
    // The hit shape covers the stack as it will stand, band included.
    if (platform::BoxCollider* hit = _scene.hitShape.Get()) {
        const float height = counter::MoneyFactory::MONEY_THICKNESS * static_cast<float>(amount) + 0.02f;
        hit->SetSize({hit->size().x, height, hit->size().z});
        // Centred at half its height, the box stands on the stack's origin instead of reaching
        // below it.
        hit->SetCenter({0, height * 0.5f, 0});
    }
}

void CountSortMoneyStack::Lock() {
    if (platform::BoxCollider* hit = _scene.hitShape.Get()) hit->SetEnabled(false);
}

void CountSortMoneyStack::Unlock() {
    if (platform::BoxCollider* hit = _scene.hitShape.Get()) hit->SetEnabled(true);
}

bool CountSortMoneyStack::locked() const {
    const platform::BoxCollider* hit = _scene.hitShape.Get();
    // A stack without a hit shape counts as locked, since no touch could find it.
    return !hit || !hit->enabled();
}

bool CountSortMoneyStack::bandShown() const {
    const CountSortMoneyBand* band = _scene.band.Get();
    return band && band->gameObject().activeSelf();
}

void CountSortMoneyStack::AddBill(platform::GameObject& bill) { _bills.emplace_back(&bill); }

void CountSortMoneyStack::CloseStack() { StartRoutine(Closing()); }

platform::Routine CountSortMoneyStack::Closing() {
    if (CountSortMoneyBand* band = _scene.band.Get()) {
        band->gameObject().SetActive(true);
        band->PlayCloseAnimation();
    }
    // Matches the band's CLOSE_DURATION of 0.3 s, so the report goes out as the band reaches full
    // length; change the two together. The wait and the report happen even without a band.
    co_await platform::Wait::Seconds(CLOSE_WAIT);
    if (CountSortEventManager* hub = CountSortEventManager::Instance()) hub->StackClosed.Raise(*this);
}

}  // namespace desk

/*
 * Prints a stack's total on its band, sizes the band to the stack's height and plays its closing.
 * Init has to run before PlayCloseAnimation, which only scales the parents of the side pieces.
 */
#include "minigames/desk/countsort/count_sort_money_band.hpp"

#include "minigames/counter/kit/money_factory.hpp"
#include "platform/render/visual.hpp"
#include "platform/tween/tweens.hpp"

namespace desk {

void CountSortMoneyBand::SetSceneData(SceneData data) { _scene = std::move(data); }

std::string CountSortMoneyBand::DollarsText(int amount) { return std::to_string(amount * BILL_VALUE); }

void CountSortMoneyBand::Init(int amount) {
    if (platform::Visual* text = _scene.textAmount.Get()) text->SetLabel(DollarsText(amount));
    const float height = counter::MoneyFactory::MONEY_THICKNESS * static_cast<float>(amount);
    // The band's origin sits at the top of the stack, so each side piece below is centred half the
    // height down and scaled to the full height.
    transform().SetLocalPosition({0, height, 0});
    for (const auto& piece : {_scene.bandLeft, _scene.bandRight}) {
        platform::GameObject* p = piece.Get();
        if (!p) continue;
        platform::Transform& t = p->transform();
        t.SetLocalPosition({t.localPosition().x, -0.5f * height, t.localPosition().z});
        t.SetLocalScale({t.localScale().x, height, t.localScale().z});
    }
}

void CountSortMoneyBand::PlayCloseAnimation() {
    for (const auto& parent : {_scene.bandLeftParent, _scene.bandRightParent})
        if (platform::GameObject* p = parent.Get()) platform::ScaleY(p->transform(), 1.0f, CLOSE_DURATION);
}

}  // namespace desk

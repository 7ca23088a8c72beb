#pragma once
#include <memory>
#include <string>

#include "minigames/counter/kit/check_cards.hpp"
#include "minigames/counter/kit/counter_templates.hpp"
#include "minigames/counter/kit/counting_bar.hpp"
#include "minigames/kit/scene_parts.hpp"
#include "platform/math/math.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class AnimatorController;
class Image;
class RectTransform;
class Text;
class World;
}  // namespace platform

namespace counter {

// The pieces of scene data the counter scenes share: beyond the mini-games' own parts (placing
// objects, shapes and labels, the camera, the closing confetti), the hub, the customer bar and
// the line, the customer's papers and the counting machine's bar. Data only, no logic.
class CounterSceneParts : public minigames::SceneParts {
public:
    static constexpr float CUSTOMER_ICON_SPACING = CounterTemplates::CUSTOMER_ICON_SIZE + 24;

    // Registers the templates and makes the scene's bank event manager.
    static void BeginScene(platform::World& world);

    // The customer bar at the top of the scene's canvas, given to the interface's scene data.
    template <class UiSceneData>
    static void CustomerBar(platform::GameObject& canvasRoot, UiSceneData& data) {
        data.customerBar = &CreateCustomerBar(canvasRoot);
        data.customerIconPrefab = std::string(CounterTemplates::CUSTOMER_ICON_PATH);
        data.iconSpacing = CUSTOMER_ICON_SPACING;
    }

    // Where the line begins and the scene's queue of customers with the kit's skins.
    template <class Queue>
    static Queue& CustomerLine(platform::World& world, platform::Vec3 lineStart) {
        platform::GameObject& start = Object(world, "LineStart", nullptr, lineStart);
        auto& queue = Object(world, "Customers", nullptr, {0, 0, 0}).AddComponent<Queue>();
        queue.SetLineStart(start.transform());
        queue.SetCharacterSkinPool(
            {CounterTemplates::CUSTOMER_SKIN_PATHS.begin(), CounterTemplates::CUSTOMER_SKIN_PATHS.end()});
        return queue;
    }

    // The materials of the papers: the check of either business, the stamp's two marks and the
    // ID card's photo.
    struct CheckMaterials {
        const char* checkWithdraw = "";
        const char* checkDeposit = "";
        const char* approved = "";
        const char* rejected = "";
        const char* idPhoto = "";
    };
    static void DefineCheckMaterials(const CheckMaterials& names);
    // Where the stamp's mark lands on the check, and its size.
    struct StampMark {
        platform::Vec3 position;
        platform::Vec3 size;
    };
    // The ID card above the check, hidden at scale 0, facing a view turned by `eulerAngles`;
    // `cards` is given their parts. Returns the object for the cards controller.
    static platform::GameObject& Cards(platform::World& world, platform::Vec3 position, platform::Vec3 eulerAngles,
                                       const CheckMaterials& materials, const StampMark& mark, CheckCards& cards);

    // The counting machine's bar on the canvas, its praise `praiseY` above it; `bar` is given
    // its parts. It is left active: the caller hides it once it has hung anything else on it.
    static platform::RectTransform& CountingProgress(platform::GameObject& canvasRoot, platform::Vec2 position,
                                                     float praiseY, CountingBar& bar);
    // The hidden hint of a finger pressing and letting go, over and over, above "TAP & HOLD".
    static platform::GameObject& TapAndHoldHint(platform::GameObject& parent, platform::Vec2 position, float width,
                                                std::shared_ptr<const platform::AnimatorController> animation);
    // The finger's press, for a scene to keep as its own hint animation.
    static std::shared_ptr<const platform::AnimatorController> TapAndHoldAnimation(const char* name);

    // A bold interface text, and a sprite that takes touches only when asked to.
    static platform::Text& UiText(platform::RectTransform& rt, std::string text, float size, platform::Color color);
    static platform::Image& UiImage(platform::RectTransform& rt, platform::Color color, const char* sprite,
                                    bool raycastTarget = false);

private:
    static platform::GameObject& CreateCustomerBar(platform::GameObject& canvasRoot);
};

}  // namespace counter

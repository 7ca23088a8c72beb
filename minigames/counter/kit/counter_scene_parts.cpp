#include "minigames/counter/kit/counter_scene_parts.hpp"

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "platform/object/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_builder.hpp"

namespace counter {

using platform::GameObject;
using platform::World;

void CounterSceneParts::BeginScene(World& world) {
    CounterTemplates::Register();
    Object(world, "BankEventManager", nullptr, {0, 0, 0}).AddComponent<BankEventManager>();
}

GameObject& CounterSceneParts::CreateCustomerBar(GameObject& canvasRoot) {
    platform::RectTransform& bar = platform::UiBuilder::CreateElement("customerBar", canvasRoot, {0, 800}, {640, 110});
    auto& look = bar.gameObject().AddComponent<platform::Image>();
    look.SetColor({0, 0, 0, 0.25f});
    look.SetRaycastTarget(false);
    return bar.gameObject();
}

}  // namespace counter

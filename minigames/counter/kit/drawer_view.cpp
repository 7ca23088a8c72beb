/*
 * Reads the drawer from the scene's visible labels instead of from game state. ReadSlots and
 * ReadScreen turn label text into numbers, and BiggestFitting compares the two to choose the next
 * bill.
 */
#include "minigames/counter/kit/drawer_view.hpp"

#include "minigames/kit/screen_view.hpp"
#include "platform/object/world.hpp"
#include "platform/render/visual.hpp"

namespace counter {

using minigames::ScreenView;

std::vector<DrawerView::Slot> DrawerView::ReadSlots(const platform::World& world) {
    std::vector<Slot> slots;
    const platform::GameObject* drawer = world.Find(DRAWER_NAME);
    if (!drawer) return slots;
    for (const platform::Transform* tag : ScreenView::Named(drawer->transform(), SLOT_LABEL_NAME)) {
        const platform::Visual* label = ScreenView::Drawn(&tag->gameObject());
        const std::optional<int> value = label ? ScreenView::Dollars(label->label()) : std::nullopt;
        // The compartment the tag belongs to is where the finger goes.
        const platform::Transform* slot = tag->parent();
        // A tag that is not drawn, has no readable positive value or whose compartment is off
        // screen yields no slot.
        if (value && *value > 0 && slot)
            if (std::optional<platform::Vec2> screen = ScreenView::OnScreen(slot->position())) slots.push_back({*value, *screen});
    }
    return slots;
}

std::optional<int> DrawerView::ReadScreen(const platform::World& world) {
    const platform::Visual* screen = ScreenView::Drawn(world, SCREEN_NAME);
    return screen ? ScreenView::Dollars(screen->label()) : std::nullopt;
}

// The result points into `slots`, so it lasts only as long as that vector stays unchanged. With
// 50, 20 and 5 in the drawer and 37 owed, 50 is skipped and 20 wins; of equal values the first is
// kept.
const DrawerView::Slot* DrawerView::BiggestFitting(const std::vector<Slot>& slots, int owed) {
    const Slot* best = nullptr;
    for (const Slot& slot : slots)
        if (slot.value <= owed && (!best || slot.value > best->value)) best = &slot;
    return best;
}

}  // namespace counter

#pragma once
#include <optional>
#include <vector>

#include "platform/math/math.hpp"

namespace platform {
class World;
}

namespace counter {

// What the counter's players see of a cash drawer: the bill each slot holds, by the value on
// its tag, and what the drawer's screen says is still owed.
class DrawerView {
public:
    static constexpr const char* DRAWER_NAME = "Drawer";
    static constexpr const char* SLOT_LABEL_NAME = "SlotLabel";
    static constexpr const char* SCREEN_NAME = "drawerScreen";

    // A slot as seen: its value and where it is on screen.
    struct Slot {
        int value = 0;
        platform::Vec2 screen{0, 0};
    };
    // The slots whose tags show a value, where the finger goes to take their bills.
    static std::vector<Slot> ReadSlots(const platform::World& world);
    // What is owed, from the screen's text; none when it is not shown or unreadable.
    static std::optional<int> ReadScreen(const platform::World& world);
    // The biggest bill that still fits what is owed; null when none does.
    static const Slot* BiggestFitting(const std::vector<Slot>& slots, int owed);
};

}  // namespace counter

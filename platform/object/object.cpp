/*
 * Hands out table slots to live objects and takes them back for reuse. Acquire prefers a freed
 * slot and otherwise grows the table.
 */
#include "platform/object/object.hpp"

namespace platform {

// Never freed: objects in static storage may end after every other static.
HandleTable::Table& HandleTable::TheTable() {
    static auto* table = new Table;
    return *table;
}

Handle HandleTable::Acquire(Object* object) {
    Table& table = TheTable();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
        // Growing may move the slots, so the view that Resolve reads is renewed here.
        _slots = table.slots.data();
        _count = static_cast<std::uint32_t>(table.slots.size());
    }
    table.slots[index].object = object;
    return Handle{index, table.slots[index].generation};
}

void HandleTable::Release(Handle handle) {
    if (handle.index == 0 || handle.index >= _count) return;
    Table& table = TheTable();
    Slot& slot = table.slots[handle.index];
    if (slot.generation != handle.generation) return;
    slot.object = nullptr;
    // Old handles now fail to match: once slot 5 goes from generation 1 to 2, a handle {5, 1}
    // resolves to null even after reuse.
    ++slot.generation;
    table.free.push_back(handle.index);
}

}  // namespace platform

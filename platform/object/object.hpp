#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <string>
#include <vector>

namespace platform {

// Generation-checked slot id of a live engine object.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

class Object;

// Process-wide table from handles to live objects; a slot's generation rises when its object ends.
class HandleTable {
public:
    static Handle Acquire(Object* object);
    static void Release(Handle handle);
    // Every Ref and tween asks this many times a frame: inline, two loads and a compare.
    static Object* Resolve(Handle handle) {
        if (handle.index >= _count) return nullptr;
        const Slot& slot = _slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    struct Table {
        std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is never handed out
        std::vector<std::uint32_t> free;
    };
    static Table& TheTable();
    // A view of the table's slots for Resolve.
    static inline const Slot* _slots = nullptr;
    static inline std::uint32_t _count = 0;
};

// Base of game objects and components: anything a Ref can point to.
class Object {
public:
    Object() : _handle(HandleTable::Acquire(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { HandleTable::Release(_handle); }

    Handle handle() const { return _handle; }
    // True once Destroy was asked for; the object still exists until the end of the frame.
    bool destroyPending() const { return _destroyPending; }

private:
    friend class World;
    Handle _handle;
    bool _destroyPending = false;
};

// Weak reference to an engine object: empty once its target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _handle(target ? static_cast<const Object*>(target)->handle() : Handle{}) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(HandleTable::Resolve(_handle)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return _handle == other._handle; }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { _handle = {}; }
    Handle handle() const { return _handle; }

private:
    Handle _handle;
};

}  // namespace platform

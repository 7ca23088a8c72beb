#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// A list of listeners that hands out tokens, such as an event. Tokens may outlive the list's
// owner, so the list counts its holders (the owner and each token) and stays, closed, until the
// last one lets go. Plain counts rather than a shared pointer's atomics: the engine runs on one
// thread, and connecting and disconnecting listeners is on every scene's hot path.
class ListenerList {
public:
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    virtual void Drop(std::uint64_t id) = 0;
    bool Open() const { return _open; }
    void Hold() { ++_holders; }
    void Release() {
        if (--_holders == 0) delete this;
    }

protected:
    ListenerList() = default;
    virtual ~ListenerList() = default;
    // The owner lets go: no token reaches the list again. May free the list.
    void Close() {
        _open = false;
        Release();
    }

private:
    std::uint32_t _holders = 1;
    bool _open = true;
};

// RAII token for one listener entry: when it goes out of scope the entry is gone, so a
// component that keeps its tokens as members is never called after its end.
class Subscription {
public:
    Subscription() = default;
    Subscription(ListenerList* list, std::uint64_t id) : _list(list), _id(id) { _list->Hold(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : _list(std::exchange(other._list, nullptr)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _list = std::exchange(other._list, nullptr);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Moved-from and empty tokens are the common case: that check stays inline.
    void Reset() {
        if (_list != nullptr) End();
    }
    bool Active() const { return _list != nullptr && _list->Open(); }

private:
    [[gnu::noinline]] void End() {
        if (_list->Open()) _list->Drop(_id);
        std::exchange(_list, nullptr)->Release();
        _id = 0;
    }

    ListenerList* _list = nullptr;
    std::uint64_t _id = 0;
};

// A bag of tokens for components that subscribe to many things.
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription s) {
        _items.push_back(std::move(s));
        return *this;
    }
    void Clear() { _items.clear(); }
    std::size_t Size() const { return _items.size(); }

private:
    std::vector<Subscription> _items;
};

}  // namespace platform

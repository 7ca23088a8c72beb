#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Anything that can drop one of its listeners by id; events and other listener lists implement it.
class ListenerList {
public:
    virtual ~ListenerList() = default;
    virtual void Drop(std::uint64_t id) = 0;
};

// RAII token for one listener entry: when it goes out of scope the entry is gone, so a
// component that keeps its tokens as members is never called after its end.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<ListenerList> list, std::uint64_t id) : _list(std::move(list)), _id(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _list(std::move(other._list)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _list = std::move(other._list);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (_id != 0) {
            if (auto list = _list.lock()) list->Drop(_id);
            _id = 0;
        }
        _list.reset();
    }
    bool Active() const { return _id != 0 && !_list.expired(); }

private:
    std::weak_ptr<ListenerList> _list;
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

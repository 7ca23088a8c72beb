#pragma once
#include <memory>
#include <utility>

#include "platform/event/event.hpp"

namespace core {

// An event whose listeners can all be dropped at once: the input events are emptied at every
// scene load so that no listener outlives its scene. Tokens of dropped listeners point at the
// old list and end harmlessly; a raise in progress finishes on its snapshot.
template <class... Args>
class ClearableEvent {
public:
    using Event = platform::Event<Args...>;
    using Callback = typename Event::Callback;
    using Key = typename Event::Key;

    [[nodiscard]] platform::Subscription Add(Callback cb) { return _event->Add(std::move(cb)); }
    [[nodiscard]] platform::Subscription Add(Key key, Callback cb) { return _event->Add(key, std::move(cb)); }
    void AddKeyed(Key key, Callback cb) { _event->AddKeyed(key, std::move(cb)); }
    void Remove(Key key) { _event->Remove(key); }

    void Raise(Args... args) {
        if (_event->ListenerCount() == 0) return;
        _event->Raise(args...);
    }
    bool HasListeners() const { return _event->ListenerCount() > 0; }
    std::size_t ListenerCount() const { return _event->ListenerCount(); }

    void Clear() {
        if (_event->ListenerCount() == 0) return;
        _event = std::make_unique<Event>();
    }

private:
    std::unique_ptr<Event> _event = std::make_unique<Event>();
};

}  // namespace core

#pragma once
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/event/subscription.hpp"

namespace core {

class EventManager;

// Listens to every event of the global hub and keeps what was raised, in order, with its
// payload: the driver's `events` command and tests read it. Make it before the game's own
// listeners subscribe: then an event raised from inside another's listener is recorded after
// the one that caused it, in the order the raises began.
class EventRecorder {
public:
    using Payload = std::variant<int, bool, float>;
    struct Entry {
        std::string name;
        std::optional<Payload> payload;
        bool operator==(const Entry&) const = default;
    };

    explicit EventRecorder(EventManager& hub);

    const std::vector<Entry>& entries() const { return _entries; }
    // The entries so far, emptying the record.
    std::vector<Entry> Take();
    void Clear() { _entries.clear(); }
    // Names only, for short assertions.
    std::vector<std::string> Names() const;
    std::size_t Count(const std::string& name) const;

private:
    platform::Subscriptions _subscriptions;
    std::vector<Entry> _entries;
};

}  // namespace core

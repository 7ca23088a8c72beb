#include "platform/input/back_key.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {
namespace {

struct Handlers final : ListenerList {
    struct Entry {
        std::uint64_t id;
        int priority;
        BackKey::Handler handler;
    };
    std::vector<Entry> entries;  // by priority, then newest first
    std::uint64_t nextId = 1;

    void Drop(std::uint64_t id) override {
        entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
                      entries.end());
    }
};

std::shared_ptr<Handlers>& List() {
    static std::shared_ptr<Handlers> list = std::make_shared<Handlers>();
    return list;
}

}  // namespace

Subscription BackKey::Add(int priority, Handler handler) {
    std::shared_ptr<Handlers>& list = List();
    const std::uint64_t id = list->nextId++;
    const auto at = std::find_if(list->entries.begin(), list->entries.end(),
                                 [priority](const Handlers::Entry& e) { return e.priority <= priority; });
    list->entries.insert(at, Handlers::Entry{id, priority, std::move(handler)});
    return Subscription(std::weak_ptr<ListenerList>(list), id);
}

bool BackKey::Press() {
    // A handler may open or close pages, adding or dropping handlers: ask a snapshot, and
    // skip any dropped meanwhile.
    std::shared_ptr<Handlers> list = List();
    std::vector<std::uint64_t> order;
    for (const auto& e : list->entries) order.push_back(e.id);
    for (std::uint64_t id : order) {
        const auto it = std::find_if(list->entries.begin(), list->entries.end(), [id](const Handlers::Entry& e) { return e.id == id; });
        if (it == list->entries.end()) continue;
        Handler handler = it->handler;
        if (handler && handler()) return true;
    }
    return false;
}

std::size_t BackKey::HandlerCount() { return List()->entries.size(); }

}  // namespace platform

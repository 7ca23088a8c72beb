#pragma once
#include <functional>

#include "platform/event/subscription.hpp"
#include "platform/object/world.hpp"

namespace services {

// The review prompt as a small page of ours: "rate" or "not now".
class ReviewPage {
public:
    static constexpr const char* ROOT_NAME = "ReviewPrompt";
    static constexpr int SORT_ORDER = 250;
    static constexpr const char* TITLE = "ENJOYING THE BANK?";
    static constexpr const char* BODY = "A few words from you on the game's page help us a lot.";
    static constexpr const char* RATE = "RATE";
    static constexpr const char* NOT_NOW = "NOT NOW";

    // `answered(true)` for rate; runs once, then the page goes. False while one is open.
    bool Show(platform::World& world, std::function<void(bool rate)> answered);
    void Close();
    bool isOpen() const { return static_cast<bool>(_root); }

private:
    void Answer(bool rate);

    platform::Ref<platform::GameObject> _root;
    platform::Subscriptions _buttons;
    platform::Subscription _back;  // the back key is "not now", as on a phone
    std::function<void(bool)> _answered;
};

}  // namespace services

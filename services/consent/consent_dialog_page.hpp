#pragma once
#include <functional>
#include <string>

#include "platform/event/subscription.hpp"
#include "platform/object/world.hpp"
#include "platform/ui/button.hpp"

namespace services {

// The consent question as a page of our own: a short plain text and two buttons. It lies
// over everything, survives scene loads while it is open, and is destroyed once answered.
class ConsentDialogPage {
public:
    static constexpr const char* ROOT_NAME = "ConsentDialog";
    static constexpr int SORT_ORDER = 300;
    static constexpr const char* TITLE_FIRST_LAUNCH = "YOUR PRIVACY";
    static constexpr const char* TITLE_PRIVACY = "PRIVACY";
    static constexpr const char* TITLE_SETTINGS = "CONSENT SETTINGS";
    static constexpr const char* BODY =
        "May we use data about how you play to count what works in the game and to choose "
        "the ads you see? You can change your answer at any time in Settings.";
    static constexpr const char* AGREE = "I AGREE";
    static constexpr const char* DECLINE = "NO, THANKS";

    using Answered = std::function<void(bool agreed)>;

    // Shows the page; `answered` runs once, then the page goes. False (nothing shown) while
    // a page is open already: its question stands.
    bool Show(platform::World& world, const std::string& title, Answered answered);
    void Close();
    bool isOpen() const { return static_cast<bool>(_root); }

private:
    void Answer(bool agreed);

    platform::Ref<platform::GameObject> _root;
    platform::Subscriptions _buttons;
    Answered _answered;
};

}  // namespace services

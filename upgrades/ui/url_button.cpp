/*
 * Opens the link written in a label's text when the button on the same object is clicked. Awake
 * finds the button and label, and OnEnable and OnDisable attach and release the click handler. The
 * text is read at each click, so a changed label takes effect without further wiring.
 */
#include "upgrades/ui/url_button.hpp"

#include <string>
#include <string_view>

#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"

namespace upgrades {

namespace {
// For " abc\n" first is 1 and last is 3, giving the three characters "abc". Text of nothing but
// whitespace gives an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(SPACE);
    return text.substr(first, last - first + 1);
}
}  // namespace

void URLButton::Awake() {
    _thisButton = gameObject().GetComponent<platform::Button>();
    // A label set beforehand is kept; the search among the children is only the fallback.
    if (!_label) _label = gameObject().GetComponentInChildren<platform::Text>(true);
    if (!_thisButton) platform::Log::Error("URLButton on \"" + gameObject().name() + "\": no button on the object");
}

void URLButton::OnEnable() {
    if (platform::Button* button = _thisButton.Get()) _click = button->onClick.Add([this] { OnClick(); });
}

void URLButton::OnDisable() { _click.Reset(); }

void URLButton::OnClick() {
    const platform::Text* label = _label.Get();
    if (!label) {
        platform::Log::Error("URLButton on \"" + gameObject().name() + "\": no label holding a link");
        return;
    }
    const std::string url(Trim(label->text()));
    // The opener refuses anything but http and https with a log line of its own.
    platform::Edges::urlOpener().Open(url);
}

}  // namespace upgrades

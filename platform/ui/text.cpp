/*
 * Turns a label's string into styled runs or plain text, going through the markup parser only when
 * rich text is on.
 */
#include "platform/ui/text.hpp"

namespace platform {

std::vector<TextRun> Text::Runs() const {
    std::vector<TextRun> runs;
    Runs(runs);
    return runs;
}

void Text::Runs(std::vector<TextRun>& runs) const {
    const TextStyle base{_fontSize, color(), _bold, false};
    if (!_richText) {
        // Resizing instead of clearing keeps an existing first run, whose string storage assign
        // can then reuse.
        runs.resize(_text.empty() ? 0 : 1);
        if (!runs.empty()) {
            runs[0].text.assign(_text);
            runs[0].style = base;
        }
        return;
    }
    RichText::Parse(_text, base, runs);
}

std::string Text::PlainText() const { return _richText ? RichText::Strip(_text) : _text; }

}  // namespace platform

#include "platform/ui/text.hpp"

namespace platform {

std::vector<TextRun> Text::Runs() const {
    TextStyle base{_fontSize, color(), _bold, false};
    if (!_richText) {
        if (_text.empty()) return {};
        return {TextRun{_text, base}};
    }
    return RichText::Parse(_text, base);
}

std::string Text::PlainText() const { return _richText ? RichText::Strip(_text) : _text; }

}  // namespace platform

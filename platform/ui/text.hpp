#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/alignment.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rich_text.hpp"

namespace platform {

// A label. Its string may carry rich-text markup (see RichText); it lets touches through
// unless asked otherwise.
class Text final : public Graphic {
public:
    Text() : Graphic(false) { SetColor(Color::Black()); }

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // The same, written into the text's own storage: no allocation once it has grown to size.
    void AssignText(std::string_view text) { _text.assign(text); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    Alignment alignment() const { return _alignment; }
    void SetAlignment(Alignment a) { _alignment = a; }
    bool bold() const { return _bold; }
    void SetBold(bool on) { _bold = on; }
    bool richText() const { return _richText; }
    void SetRichText(bool on) { _richText = on; }

    // Runs to draw, starting from the text's own size, colour and weight.
    std::vector<TextRun> Runs() const;
    // The same into `runs`, reusing its strings.
    void Runs(std::vector<TextRun>& runs) const;
    // What a reader sees: the string without its markup.
    std::string PlainText() const;

private:
    std::string _text;
    float _fontSize = 40;
    Alignment _alignment = Alignment::MiddleCenter;
    bool _bold = false;
    bool _richText = true;
};

}  // namespace platform

#pragma once
#include <string>

#include "platform/math/math.hpp"
#include "platform/object/object.hpp"

namespace platform {

// A named surface shared by every visual that names it: changing its colour changes them all.
// An engine object, so tweens can hold it by Ref.
class Material final : public Object {
public:
    explicit Material(std::string name, Color color = Color::White(), std::string mainTexture = {})
        : _name(std::move(name)), _color(color), _mainTexture(std::move(mainTexture)) {}

    const std::string& name() const { return _name; }
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    const std::string& mainTexture() const { return _mainTexture; }
    void SetMainTexture(std::string texture) { _mainTexture = std::move(texture); }

private:
    std::string _name;
    Color _color;
    std::string _mainTexture;
};

}  // namespace platform

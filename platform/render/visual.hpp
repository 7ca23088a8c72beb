#pragma once
#include <string>

#include "platform/math/math.hpp"
#include "platform/object/component.hpp"

namespace platform {

class Material;

// Cylinder: round about its local y axis (size x and z across, y its height); a sweep below 360
// degrees leaves a pie slice centred on local +z.
enum class VisualShape { Box, Sphere, Capsule, Quad, Text3D, Cylinder };

// How a visible object looks, for the renderer and the screenshot path to draw; nothing here
// draws. Sizes are in the object's local units (scaled by its transform). A material, when
// named and defined, gives the colour and texture in place of the visual's own.
class Visual final : public Component {
public:
    explicit Visual(VisualShape shape = VisualShape::Box, Vec3 size = Vec3(1), Color color = Color::White())
        : _shape(shape), _size(size), _color(color) {}

    VisualShape shape() const { return _shape; }
    void SetShape(VisualShape shape) { _shape = shape; }
    const Vec3& size() const { return _size; }
    void SetSize(const Vec3& size) { _size = size; }
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }

    // Empty for none.
    const std::string& materialName() const { return _materialName; }
    void SetMaterial(std::string name);
    // The named material of this world, or null (one log line per visual for an unknown name).
    Material* material() const;

    // Text drawn on the object ("$5" on a bill); for a Text3D shape it is the shape itself.
    const std::string& label() const { return _label; }
    void SetLabel(std::string text) { _label = std::move(text); }
    const Color& labelColor() const { return _labelColor; }
    void SetLabelColor(const Color& c) { _labelColor = c; }
    // Height of the label's letters in local units; 0 fits them to the shape.
    float labelSize() const { return _labelSize; }
    void SetLabelSize(float size) { _labelSize = size; }

    // A picture on the surface (the customer's photo); empty for none.
    const std::string& texture() const { return _texture; }
    void SetTexture(std::string name) { _texture = std::move(name); }

    // How much of a cylinder's round is there, in degrees (360: all of it).
    float sweepDegrees() const { return _sweepDegrees; }
    void SetSweepDegrees(float degrees) { _sweepDegrees = degrees; }

    // Round shapes are drawn with as many sides as their size on the screen needs; this many
    // levels fewer for a part of a crowd, where it is one among many (0: as needed).
    int coarser() const { return _coarser; }
    void SetCoarser(int levels) { _coarser = levels < 0 ? 0 : levels; }

    bool visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    // Among overlapping visuals, higher biases draw later (on top).
    int drawOrder() const { return _drawOrder; }
    void SetDrawOrder(int bias) { _drawOrder = bias; }

    // What the renderer uses: the material's values where there is one.
    Color ResolvedColor() const;
    std::string ResolvedTexture() const;
    // Visible, enabled and on an active object.
    bool IsDrawn() const { return _visible && isActiveAndEnabled(); }

private:
    VisualShape _shape;
    Vec3 _size;
    Color _color;
    std::string _materialName;
    std::string _label;
    Color _labelColor = Color::Black();
    float _labelSize = 0;
    std::string _texture;
    bool _visible = true;
    int _drawOrder = 0;
    int _coarser = 0;
    float _sweepDegrees = 360;
    mutable bool _warnedMissingMaterial = false;
};

}  // namespace platform

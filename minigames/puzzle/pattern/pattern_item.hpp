#pragma once
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace puzzle {

// One dot of a pattern: its image, its place in the grid and whether it is lit.
class PatternItem final : public platform::Component {
public:
    static constexpr platform::Color LIT_COLOR{0, 1, 0, 1};
    static constexpr platform::Color UNLIT_COLOR{1, 1, 1, 1};

    PatternItem(int row, int col, bool patternStart) : row(row), col(col), _patternStart(patternStart) {}

    const int row;
    const int col;
    bool IsSelected = false;

    bool patternStart() const { return _patternStart; }
    // The eight neighbours; a dot is adjacent to itself.
    bool IsAdjacentWith(const PatternItem& other) const;

    platform::Image* image() const { return _image.Get(); }
    platform::RectTransform& rect() const;
    // Lit or unlit colour and state.
    void Show(bool lit);

protected:
    void Awake() override;

private:
    bool _patternStart;
    platform::Ref<platform::Image> _image;
};

}  // namespace puzzle

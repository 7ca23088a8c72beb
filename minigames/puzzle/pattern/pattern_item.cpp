/*
 * Finds a dot's image as it wakes, tests neighbours by grid distance and changes the lit flag
 * together with the colour.
 */
#include "minigames/puzzle/pattern/pattern_item.hpp"

#include <cstdlib>

#include "platform/object/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace puzzle {

void PatternItem::Awake() { _image = gameObject().GetComponent<platform::Image>(); }

bool PatternItem::IsAdjacentWith(const PatternItem& other) const {
    // Diagonals count: (0,0) and (1,1) are adjacent, while (0,0) and (0,2) are two columns apart
    // and are not.
    return std::abs(row - other.row) <= 1 && std::abs(col - other.col) <= 1;
}

platform::RectTransform& PatternItem::rect() const { return platform::RectTransform::Of(gameObject()); }

void PatternItem::Show(bool lit) {
    IsSelected = lit;
    if (platform::Image* image = _image.Get()) image->SetColor(lit ? LIT_COLOR : UNLIT_COLOR);
}

}  // namespace puzzle

/*
 * Moves a UI element by a fixed step each frame and turns it back at its canvas's edges. Enable
 * picks the direction that Update applies, and the sizes Update compares against are measured in
 * Start, or in the first moving Update if that comes sooner.
 */
#include "core/currency/moving_bubble_element.hpp"

#include <cmath>

#include "platform/object/game_object.hpp"
#include "platform/random/random.hpp"
#include "platform/ui/rect_transform.hpp"

namespace core {

void MovingBubbleElement::Enable() {
    _moving = true;
    gameObject().SetActive(true);
    // The y part stays between -1 and -0.5, so the drift never starts out level or upward.
    _direction = {platform::Random::Range(-1.0f, 1.0f), platform::Random::Range(-1.0f, -0.5f), 0.0f};
}

void MovingBubbleElement::Disable() {
    _moving = false;
    gameObject().SetActive(false);
}

void MovingBubbleElement::Start() { Measure(); }

void MovingBubbleElement::Measure() {
    _measured = true;
    if (const platform::Canvas* canvas = parentCanvas.Get()) _canvasSize = canvas->pixelSize() / canvas->scaleFactor();
    const platform::Vec3 scale = transform().lossyScale();
    const platform::Vec2 size = platform::RectTransform::Of(gameObject()).size();
    _size = {size.x * scale.x, size.y * scale.y};
}

void MovingBubbleElement::Update() {
    if (!_moving) return;
    if (!_measured) Measure();
    const platform::Vec3 local = transform().localPosition();
    // With a canvas 1080 wide and an element 200 wide the limit is 540 - 100 = 440.
    if (std::fabs(local.x) > std::fabs(_canvasSize.x / 2 - _size.x / 2)) _direction.x = -_direction.x;
    if (std::fabs(local.y) > std::fabs(_canvasSize.y / 2 - _size.y / 2)) _direction.y = -_direction.y;
    transform().SetPosition(transform().position() + _direction * movementSpeed);
}

}  // namespace core

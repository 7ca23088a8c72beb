#pragma once
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/canvas.hpp"

namespace core {

// A floating button that drifts about its canvas, bouncing off the edges. It moves a fixed
// distance per frame (not per second), as its tuning expects.
class MovingBubbleElement final : public platform::Component {
public:
    platform::Ref<platform::Canvas> parentCanvas;
    float movementSpeed = 1.0f;

    // Shows it and sets it drifting, somewhat downward, in a random direction.
    void Enable();
    void Disable();
    // Whether it drifts (the component's own enabled flag is the engine's).
    bool isMoving() const { return _moving; }
    platform::Vec3 direction() const { return _direction; }

protected:
    void Start() override;
    void Update() override;

private:
    void Measure();

    bool _moving = false;
    bool _measured = false;
    platform::Vec3 _direction{0, 0, 0};
    platform::Vec2 _canvasSize{0, 0};  // canvas units
    platform::Vec2 _size{0, 0};        // its own size times its world scale
};

}  // namespace core

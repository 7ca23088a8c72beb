#pragma once
#include <memory>
#include <vector>

#include "minigames/desk/signature/sign_controller_base.hpp"
#include "platform/math/math.hpp"

namespace platform {
class Camera;
class Sprite;
class World;
}  // namespace platform

namespace desk {

class Drawable;

// Scene data of the signature pad that the signing scenes share: a camera of its own that
// draws the pad over the scene, a white board with a faint sample signature and the canvas
// in front of it. It stands far from every scene, so no other camera sees it, and it is
// shown only while a signature is awaited. A scene builds it and gives `data` to its sign
// controller.
class SignaturePadParts {
public:
    static constexpr const char* DRAWING_LAYER = "Drawing";
    static constexpr const char* SIGN_AREA_NAME = "signArea";
    static constexpr const char* CANVAS_NAME = "signCanvas";
    // The canvas texture, in pixels.
    static constexpr int CANVAS_WIDTH = 400;
    static constexpr int CANVAS_HEIGHT = 160;
    static constexpr int SAMPLE_COUNT = 3;
    static constexpr platform::Vec3 STAGE_POSITION{4000, 4000, 4000};
    // Over the scene's own camera.
    static constexpr float CAMERA_DEPTH = 10;

    // Where the canvas shows, in reference-screen pixels (origin bottom-left).
    struct Placement {
        platform::Vec2 screenCentre{540, 640};
        float screenWidth = 960;
    };

    struct Pad {
        SignControllerBase::SceneData data;
        Drawable* drawable = nullptr;
        platform::Camera* camera = nullptr;
    };
    static Pad Build(platform::World& world, const Placement& placement);

    // Sample signatures to trace, each the canvas's size: faint strokes on a clear ground.
    static std::vector<std::shared_ptr<const platform::Sprite>> SampleSignatures(float pixelsPerUnit);
};

}  // namespace desk

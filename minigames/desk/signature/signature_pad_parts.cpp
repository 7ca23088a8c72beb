// Scene data of the signature pad: its camera, board, sample and canvas. No game logic here.
#include "minigames/desk/signature/signature_pad_parts.hpp"

#include <algorithm>
#include <cmath>

#include "minigames/desk/signature/drawable.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/layers.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/texture_2d.hpp"
#include "platform/render/visual.hpp"

namespace desk {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::Visual;
using platform::VisualShape;

// World units from the pad camera to the canvas plane; the camera's far clip plane is set to twice
// this.
constexpr float PAD_DISTANCE = 10;
constexpr float CAMERA_FOV = 30;
// Layers behind the canvas, towards the far side of the pad camera.
constexpr float SAMPLE_BEHIND = 0.01f;
constexpr float BOARD_BEHIND = 0.02f;
constexpr float FRAME_BEHIND = 0.03f;
constexpr float BOARD_MARGIN = 0.06f;  // of the canvas width, on each side
// Also a share of the canvas width, added on each side of the board.
constexpr float FRAME_BORDER = 0.015f;
// Brighter than white: the pad stands upright, half turned from the light, and paper reads white.
constexpr Color BOARD{1.40f, 1.40f, 1.36f, 1};
constexpr Color LIT{1.40f, 1.40f, 1.40f, 1};
constexpr Color FRAME{0.22f, 0.24f, 0.30f, 1};
constexpr Color BASELINE{0.55f, 0.58f, 0.66f, 1};
constexpr Color LABEL{0.35f, 0.38f, 0.46f, 1};
constexpr Color SAMPLE_INK{0.30f, 0.38f, 0.62f, 0.45f};
// Half the pen's side: a dot covers (2 x 2 + 1)^2 = 25 pixels.
constexpr int SAMPLE_PEN = 2;

// Loops and waves count full sine turns over the length of the signature; the phase is in radians.
struct SampleShape {
    float loops;    // small loops along the way
    float waves;    // big ups and downs
    float phase;
    float height;   // of the waves, in pixels
};
constexpr SampleShape SAMPLES[SignaturePadParts::SAMPLE_COUNT] = {
    {5.0f, 2.5f, 0.3f, 34},
    {4.0f, 1.5f, 1.1f, 40},
    {6.0f, 3.0f, 2.0f, 28},
};

// Sets the colour instead of blending it, so overlapping dots keep the ink's alpha of 0.45 and
// crossings look no darker.
void Dot(platform::Texture2D& texture, int cx, int cy, const Color& ink) {
    for (int y = cy - SAMPLE_PEN; y <= cy + SAMPLE_PEN; ++y)
        for (int x = cx - SAMPLE_PEN; x <= cx + SAMPLE_PEN; ++x) texture.SetPixel(x, y, ink);
}

// A cursive line: loops riding on slow waves, then a flourish underneath.
std::shared_ptr<platform::Texture2D> PaintSample(const SampleShape& shape) {
    const int w = SignaturePadParts::CANVAS_WIDTH, h = SignaturePadParts::CANVAS_HEIGHT;
    std::shared_ptr<platform::Texture2D> texture = platform::Texture2D::Create(w, h);
    if (!texture) return nullptr;
    // Each step moves the pen by less than half a pixel, so the dots merge into an unbroken line.
    constexpr int STEPS = 3000;
    constexpr float TAU = 6.2831853f;
    const float left = 0.1f * static_cast<float>(w), span = 0.8f * static_cast<float>(w);
    // The 1.25 makes the loops: x advances at a rate of span * (1 + 1.25 * cos), which turns
    // negative for part of each turn, so the line doubles back. At 1 or below it would never run
    // backwards. Five loops give 320 / (5 * 6.283) * 1.25, about 12.7 pixels.
    const float loopRadius = span / (shape.loops * TAU) * 1.25f;
    for (int i = 0; i <= STEPS; ++i) {
        const float t = static_cast<float>(i) / STEPS;
        const float x = left + span * t + loopRadius * std::sin(TAU * shape.loops * t);
        // The waves shrink to half their height by the end, for example from 34 pixels to 17.
        // Around the middle row of 92.8, the tallest shape (40, with a loop radius of about 15.9)
        // stays between rows 37 and 149, within the 160 of the texture.
        const float y = 0.58f * static_cast<float>(h) + shape.height * std::sin(TAU * shape.waves * t + shape.phase) * (1 - t * 0.5f) +
                        loopRadius * std::cos(TAU * shape.loops * t);
        Dot(*texture, static_cast<int>(std::lrint(x)), static_cast<int>(std::lrint(y)), SAMPLE_INK);
    }
    // The flourish goes from x = 88 to x = 344 as a half sine arch that rises 6 pixels from row
    // 35.
    for (int i = 0; i <= STEPS / 3; ++i) {
        const float t = static_cast<float>(i) / (STEPS / 3);
        const float x = left + 0.15f * span + 0.8f * span * t;
        const float y = 0.22f * static_cast<float>(h) + 6 * std::sin(TAU * t * 0.5f);
        Dot(*texture, static_cast<int>(std::lrint(x)), static_cast<int>(std::lrint(y)), SAMPLE_INK);
    }
    texture->Apply();
    return texture;
}

// Takes a world position, not an offset from the parent: callers pass points that come from
// ScreenToWorldPoint.
GameObject& Place(platform::World& world, const char* name, GameObject& parent, Vec3 position) {
    GameObject& g = world.CreateObject(name, &parent.transform());
    g.transform().SetPosition(position);
    return g;
}

}  // namespace

// A sprite that could not be made is skipped, so the list can be shorter than SAMPLE_COUNT.
std::vector<std::shared_ptr<const platform::Sprite>> SignaturePadParts::SampleSignatures(float pixelsPerUnit) {
    std::vector<std::shared_ptr<const platform::Sprite>> samples;
    for (const SampleShape& shape : SAMPLES)
        if (auto sprite = platform::Sprite::Create(PaintSample(shape), pixelsPerUnit)) samples.push_back(std::move(sprite));
    return samples;
}

// The camera comes first because the canvas is measured through it, and the other parts are then
// laid out from the canvas's centre and size. The returned pointers refer to components on objects
// in the world, so they last only as long as those objects.
SignaturePadParts::Pad SignaturePadParts::Build(platform::World& world, const Placement& placement) {
    Pad pad;
    GameObject& area = world.CreateObject(SIGN_AREA_NAME);
    area.transform().SetPosition(STAGE_POSITION);

    GameObject& cameraObject = Place(world, "SignPadCamera", area, STAGE_POSITION);
    platform::Camera& camera = cameraObject.AddComponent<platform::Camera>();
    camera.SetFieldOfView(CAMERA_FOV);
    camera.SetDepth(CAMERA_DEPTH);
    // The range from 1 to 20 holds the canvas at 10 and the layers just behind it.
    camera.SetNearClipPlane(1);
    camera.SetFarClipPlane(PAD_DISTANCE * 2);
    pad.camera = &camera;

    // The canvas where the placement asks for it on screen, facing the camera.
    const Vec2 c = placement.screenCentre;
    const float half = placement.screenWidth * 0.5f;
    const Vec3 centre = camera.ScreenToWorldPoint({c.x, c.y, PAD_DISTANCE});
    // The canvas's left and right edges, x = 60 and x = 1020 for the default placement, are
    // projected onto the plane at PAD_DISTANCE; the gap between them is the width in world units.
    const float width = glm::length(camera.ScreenToWorldPoint({c.x + half, c.y, PAD_DISTANCE}) -
                                    camera.ScreenToWorldPoint({c.x - half, c.y, PAD_DISTANCE}));
    // Fits the 400 texture pixels into that width. A width of 4 units would give 100 pixels per
    // unit and a height of 160 / 100 = 1.6 units, so the pixels stay square.
    const float pixelsPerUnit = static_cast<float>(CANVAS_WIDTH) / width;
    const Vec2 size(width, static_cast<float>(CANVAS_HEIGHT) / pixelsPerUnit);

    const float margin = width * BOARD_MARGIN;
    // The board gets 0.28 of the canvas height on top of its margins, and its centre moves up by
    // half of that, 0.14. All the extra room therefore lies above the canvas, where the label
    // goes.
    const Vec2 board = size + Vec2(2 * margin, 2 * margin + size.y * 0.28f);
    const Vec3 boardCentre = centre + Vec3(0, size.y * 0.14f, BOARD_BEHIND);
    Place(world, "signFrame", area, centre + Vec3(0, size.y * 0.14f, FRAME_BEHIND))
        .AddComponent<Visual>(VisualShape::Quad, Vec3(board.x + 2 * width * FRAME_BORDER, board.y + 2 * width * FRAME_BORDER, 0), FRAME);
    Place(world, "signBoard", area, boardCentre).AddComponent<Visual>(VisualShape::Quad, Vec3(board.x, board.y, 0), BOARD);
    Place(world, "signBaseline", area, centre + Vec3(0, -size.y * 0.32f, BOARD_BEHIND * 0.5f))
        .AddComponent<Visual>(VisualShape::Quad, Vec3(size.x * 0.9f, size.y * 0.018f, 0), BASELINE);
    Visual& label = Place(world, "signLabel", area, centre + Vec3(0, size.y * 0.5f + margin * 0.9f, BOARD_BEHIND * 0.5f))
                        .AddComponent<Visual>(VisualShape::Text3D, Vec3(size.x * 0.5f, size.y * 0.2f, 0.001f), LABEL);
    label.SetLabel("SIGN HERE");
    label.SetLabelColor(LABEL);
    label.SetDrawOrder(2);

    // Has no sprite yet; the sign controller picks one at each opening.
    GameObject& sample = Place(world, "signTemplate", area, centre + Vec3(0, 0, SAMPLE_BEHIND));
    platform::SpriteRenderer& sampleRenderer = sample.AddComponent<platform::SpriteRenderer>();
    sampleRenderer.SetColor(LIT);

    GameObject& canvas = Place(world, CANVAS_NAME, area, centre);
    canvas.SetLayer(platform::Layers::Define(DRAWING_LAYER));
    std::shared_ptr<platform::Texture2D> texture = platform::Texture2D::Create(CANVAS_WIDTH, CANVAS_HEIGHT);
    // The renderer and its sprite have to be in place before the Drawable is added, because that
    // paints into this sprite's texture.
    platform::SpriteRenderer& ink = canvas.AddComponent<platform::SpriteRenderer>();
    ink.SetColor(LIT);
    ink.SetSprite(platform::Sprite::Create(texture, pixelsPerUnit));
    // The hit shape has the canvas's world size, so touches match what is seen.
    canvas.AddComponent<platform::BoxCollider2D>(size);
    Drawable::SceneData drawing;
    drawing.drawingLayers = platform::LayerMask::GetMask({DRAWING_LAYER});
    drawing.camera = &camera;
    pad.drawable = &canvas.AddComponent<Drawable>(drawing);

    pad.data.signArea = &area;
    pad.data.drawable = pad.drawable;
    pad.data.signTemplate = &sampleRenderer;
    pad.data.signTemplates = SampleSignatures(pixelsPerUnit);
    // Hidden once everything is built; the sign controller shows it through signArea.
    area.SetActive(false);
    return pad;
}

}  // namespace desk

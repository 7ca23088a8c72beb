/*
 * Checks that pixels painted on a texture at run time reach the drawn frame, and that the
 * renderer's store forgets a texture once nothing holds it. The fixture shows a 20 x 10 texture on
 * a sprite; each Draw steps the world and renders into the same frame, and At reads back the pixel
 * under a world point. Painting alone changes nothing on screen: Apply has to come before the next
 * Draw. The second test goes round the renderer and drives the sync and the store directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backends/sdl/runtime_texture_sync.hpp"
#include "platform/camera/camera.hpp"
#include "platform/object/world.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/texture_2d.hpp"
#include "sdl_render_fixture.hpp"

using namespace platform;
using namespace render_test;

namespace {

constexpr Color PURE_RED{1, 0, 0, 1};
constexpr Color PURE_BLUE{0, 0, 1, 1};

// A camera at the origin looking along +z at a picture quad 10 units ahead.
struct RuntimeTextureTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the library is there before the
    // renderer and outlives it.
    SdlLibrary library{SdlLibrary::Use::Drawing};
    World world;
    SoftwareRenderer renderer;
    FrameBuffer frame{270, 480};
    Camera* camera = nullptr;
    std::shared_ptr<Texture2D> texture = Texture2D::Create(20, 10);
    SpriteRenderer* sprite = nullptr;

    RuntimeTextureTest() {
        GameObject& c = world.CreateObject("MainCamera");
        camera = &c.AddComponent<Camera>();
        camera->SetBackgroundColor(BACKGROUND);
        GameObject& picture = world.CreateObject("Picture");
        picture.transform().SetPosition({0, 0, 10});
        sprite = &picture.AddComponent<SpriteRenderer>();
        sprite->SetSprite(Sprite::Create(texture, 4));  // 5 x 2.5 units
    }
    void Draw() {
        world.Step(1.0 / 60);
        renderer.Render(world, frame);
    }
    Pixel At(Vec3 p) { return AtScreen(frame, Vec2(camera->WorldToScreenPoint(p))); }
};

TEST_F(RuntimeTextureTest, PaintedPixelsShowWhereTheyLieOnTheSpriteOnceApplied) {
    Draw();
    // Left half red, the bottom right quarter blue, the rest clear.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) texture->SetPixel(x, y, x < 10 ? PURE_RED : (y < 5 ? PURE_BLUE : Color::Clear()));
    Draw();
    EXPECT_TRUE(Near(At({0, 0, 10}), BACKGROUND)) << "not applied yet: still the clear texture";

    texture->Apply();
    Draw();
    // At 4 pixels per unit this point is (-1.5 + 2.5) * 4 = column 4 and (0.6 + 1.25) * 4 = row 7,
    // in the red half.
    EXPECT_TRUE(SameHue(At({-1.5f, 0.6f, 10}), PURE_RED));
    EXPECT_TRUE(SameHue(At({-1.5f, -0.6f, 10}), PURE_RED));
    EXPECT_TRUE(SameHue(At({1.5f, -0.6f, 10}), PURE_BLUE)) << "row 0 is the bottom row";
    EXPECT_TRUE(Near(At({1.5f, 0.6f, 10}), BACKGROUND)) << "clear pixels let the background through";
    EXPECT_TRUE(Near(At({0, 2.5f, 10}), BACKGROUND)) << "nothing drawn beyond the sprite";

    texture->Fill(PURE_BLUE);
    texture->Apply();
    Draw();
    EXPECT_TRUE(SameHue(At({-1.5f, 0.6f, 10}), PURE_BLUE)) << "a change shows on the next frame it is applied";
}

TEST_F(RuntimeTextureTest, ATextureThatDiesLeavesTheRendererStore) {
    TextureStore store;
    RuntimeTextureSync sync;
    texture->Fill(PURE_RED);
    texture->Apply();
    sync.Update(world, store);
    const std::string name = texture->name();
    const RgbaImage* image = store.Find(name);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 20);
    // Opaque red packed as ARGB: alpha in the top byte, red at bit 16, as ColorOf reads it.
    EXPECT_EQ(image->texels.front(), 0xFFFF0000u);

    // The sprite and the fixture's pointer both have to let go before the Update below can find
    // the texture dead. The name was copied earlier because the texture can no longer be asked.
    sprite->SetSprite(nullptr);
    texture.reset();
    sync.Update(world, store);
    EXPECT_EQ(store.Find(name), nullptr);
}

}  // namespace

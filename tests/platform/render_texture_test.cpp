/*
 * Checks pictures made at run time, from their pixels to what is shown: a Texture2D holds the
 * pixels, a Sprite takes a rectangle of it, and a SpriteRenderer puts the sprite on a quad.
 * Ownership runs back along the same path, so a texture lives as long as something holds its
 * sprite, while the registry only lists it. Writing a pixel and publishing it are separate steps:
 * SetPixel leaves the version alone and Apply raises it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/render/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/texture_2d.hpp"
#include "platform/render/texture_registry.hpp"
#include "platform/render/visual.hpp"

using namespace platform;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

// GoogleTest builds a new fixture, and so a new world, for each test. The log is reached through
// static calls instead, so SetUp clears it and TearDown has to switch the echo back on for the
// tests that follow.
struct TextureTest : ::testing::Test {
    World world;
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
    }
    void TearDown() override { Log::SetEcho(true); }
};

TEST_F(TextureTest, PixelsAreReadAndWrittenInsideThePictureOnly) {
    std::shared_ptr<Texture2D> t = Texture2D::Create(4, 3);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetPixels(), std::vector<Color>(12, Color::Clear()));
    t->SetPixel(3, 2, RED);
    t->SetPixel(4, 0, BLUE);   // past the right edge
    t->SetPixel(0, -1, BLUE);  // under the bottom row
    EXPECT_EQ(t->GetPixel(3, 2), RED);
    // The index is y * width + x, so (3, 2) in a picture 4 wide is element 11, the last of 12.
    EXPECT_EQ(t->GetPixels()[2 * 4 + 3], RED) << "rows from the bottom";
    EXPECT_EQ(t->GetPixel(4, 0), Color::Clear());
    // An unchecked write to (4, 0) would land on index 4, which is (0, 1) in the next row, so the
    // whole buffer is searched and not just the pixel asked for.
    EXPECT_EQ(std::count(t->GetPixels().begin(), t->GetPixels().end(), BLUE), 0);

    EXPECT_FALSE(t->SetPixels(std::vector<Color>(11, BLUE)));
    EXPECT_TRUE(Log::Contains("11 pixels given for 4 x 3"));
    EXPECT_EQ(t->GetPixel(3, 2), RED) << "a refused buffer changes nothing";
    EXPECT_TRUE(t->SetPixels(std::vector<Color>(12, BLUE)));
    EXPECT_EQ(t->GetPixel(0, 0), BLUE);

    EXPECT_EQ(Texture2D::Create(0, 5), nullptr);
    EXPECT_EQ(Texture2D::Create(5, -1), nullptr);
}

TEST_F(TextureTest, ACopyKeepsItsPixelsWhenTheOriginalChanges) {
    std::shared_ptr<Texture2D> original = Texture2D::Create(3, 3);
    original->SetPixel(1, 1, RED);
    std::shared_ptr<Texture2D> copy = original->Copy();
    ASSERT_NE(copy, nullptr);
    // A quad refers to its texture by name, so a copy under the same name could not be told from
    // the original.
    EXPECT_NE(copy->name(), original->name());
    original->Fill(BLUE);
    EXPECT_EQ(copy->GetPixel(1, 1), RED);
    EXPECT_EQ(copy->GetPixel(0, 0), Color::Clear());
    EXPECT_GT(copy->version(), 0u) << "applied as it is made";
}

TEST_F(TextureTest, ApplyMarksAChangeAndTheWorldListsLiveTexturesOnly) {
    std::shared_ptr<Texture2D> kept = Texture2D::Create(2, 2);
    std::shared_ptr<Texture2D> dropped = Texture2D::Create(2, 2);
    const std::uint64_t before = kept->version();
    kept->SetPixel(0, 0, RED);
    EXPECT_EQ(kept->version(), before) << "a write alone is not shown";
    kept->Apply();
    EXPECT_GT(kept->version(), before);

    TextureRegistry& registry = world.System<TextureRegistry>();
    EXPECT_EQ(registry.Live().size(), 2u);
    // Dropping the last shared pointer must take the texture off the list; a registry that owned
    // its textures would still report two.
    dropped.reset();
    const auto live = registry.Live();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live.front()->name(), kept->name());
}

TEST_F(TextureTest, SpritesAreMadeOnlyFromAPartOfTheirTexture) {
    std::shared_ptr<Texture2D> t = Texture2D::Create(40, 20);
    struct Case {
        const char* label;
        Rect rect;
        float pixelsPerUnit;
        bool made;
    };
    // A rectangle is x, y, width and height in pixels. {30, 10, 10, 10} ends exactly at 40 and 20
    // and still fits, while {35, 0, 10, 20} reaches 45 in a texture 40 wide.
    const Case cases[] = {
        {"the whole texture", {0, 0, 40, 20}, 100, true},
        {"a corner", {30, 10, 10, 10}, 20, true},
        {"past the right edge", {35, 0, 10, 20}, 100, false},
        {"below the bottom", {0, -1, 10, 10}, 100, false},
        {"empty", {0, 0, 0, 20}, 100, false},
        {"no pixels per unit", {0, 0, 40, 20}, 0, false},
    };
    for (const Case& c : cases) {
        auto sprite = Sprite::Create(t, c.rect, Vec2(0.5f), c.pixelsPerUnit);
        EXPECT_EQ(sprite != nullptr, c.made) << c.label;
    }
    EXPECT_EQ(Sprite::Create(nullptr), nullptr);
    // This overload takes pixels per unit only: 40 x 20 pixels at 10 per unit make 4 x 2 units,
    // with the pivot in the middle.
    auto whole = Sprite::Create(t, 10);
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->coversWholeTexture());
    EXPECT_EQ(whole->size(), Vec2(4, 2));
    EXPECT_EQ(whole->pivot(), Vec2(0.5f));
}

TEST_F(TextureTest, ASpriteRendererShowsItsSpriteAsAPictureQuadAndKeepsItAlive) {
    GameObject& g = world.CreateObject("Signature");
    SpriteRenderer& renderer = g.AddComponent<SpriteRenderer>();
    Visual* quad = renderer.visual();
    ASSERT_NE(quad, nullptr);
    EXPECT_FALSE(quad->visible()) << "nothing to show yet";

    // Watches the texture without owning it. Once the block below has dropped its own pointer,
    // only what the renderer holds can keep the texture alive.
    std::weak_ptr<Texture2D> texture;
    {
        std::shared_ptr<Texture2D> t = Texture2D::Create(200, 80);
        texture = t;
        renderer.SetSprite(Sprite::Create(t, 100));
    }
    ASSERT_FALSE(texture.expired()) << "the renderer holds the sprite and its texture";
    EXPECT_TRUE(quad->visible());
    EXPECT_EQ(quad->shape(), VisualShape::Quad);
    // 200 x 80 pixels at 100 per unit.
    EXPECT_EQ(quad->size(), Vec3(2.0f, 0.8f, 0));
    EXPECT_EQ(quad->texture(), texture.lock()->name());

    // Taking the sprite away must release the texture and clear the quad's name for it as well, or
    // the quad would go on naming a picture that is gone.
    renderer.SetSprite(nullptr);
    EXPECT_TRUE(texture.expired());
    EXPECT_FALSE(quad->visible());
    EXPECT_TRUE(quad->texture().empty());
}

}  // namespace

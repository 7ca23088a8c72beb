#pragma once
#include <unordered_map>
#include <vector>

#include "backends/sdl/font_cache.hpp"
#include "backends/sdl/frame_buffer.hpp"
#include "backends/sdl/rasterizer.hpp"
#include "backends/sdl/shape_meshes.hpp"
#include "backends/sdl/texture_store.hpp"
#include "platform/object/world.hpp"

namespace platform {

class Camera;
class ParticleSystem;
class Visual;
struct Mesh;

// Where a view is taken from and how it projects, in the conventions of Camera: view space
// looks along +z with x right and y up; clip depth runs -1..1.
struct ViewSetup {
    Mat4 view{1};
    Mat4 projection{1};
    float nearPlane = 0.3f;
    float farPlane = 1000;
    Vec3 eye{0, 0, 0};
    Quat rotation{1, 0, 0, 0};

    // The camera's own view drawn on a target of the reference screen's shape.
    static ViewSetup Of(const Camera& camera);
    // The same camera drawn into a target of another shape (a photo).
    static ViewSetup Of(const Camera& camera, float aspect);
};

// Draws the visible objects of a world as one camera sees them: shapes as flat-shaded
// triangles under one light with a depth buffer, labels and 3D texts on their surfaces,
// pictures from the texture store, and live particles as small discs.
class SceneRenderer {
public:
    static constexpr float DRAW_ORDER_BIAS = 4e-5f;  // relative depth pull per draw-order step
    static constexpr float LABEL_BIAS = 2e-5f;

    SceneRenderer(FontCache& fonts, const TextureStore& textures) : _fonts(fonts), _textures(textures) {}

    // Clears the colour to `background` when asked, clears depth, then draws.
    void Draw(const World& world, const ViewSetup& view, FrameBuffer& target, const Color* background);
    std::size_t trianglesDrawn() const { return _triangles; }

private:
    struct Item {
        const Visual* visual;
        Mat4 model;
        float depth;  // view distance of its centre
        bool transparent;
        std::size_t found;  // the order it was found in, which breaks ties
    };
    // A triangle or disc for the rasterizer. A frame's are gathered first, in drawing order,
    // each triangle worked out once; then they are drawn band by band, so that the rows being
    // drawn (colour and depth) stay in the cache, each band going through only its own.
    struct RasterCommand {
        enum class Kind : std::uint8_t { Fill, Mask, Image, Disc };
        // Made for every triangle of a frame: only what each kind reads gets set.
        explicit RasterCommand(Kind k) : kind(k) {}
        Kind kind;
        Pixel color;
        std::uint32_t alpha;
        DepthMode depth;
        const AlphaMask* mask;
        const RgbaImage* image;
        Color tint;
        TriangleSetup triangle;
        float discX, discY, discRadius, discInvW;
    };
    // A mesh corner in the view, and on the screen when it is in front of the near plane.
    struct Corner {
        enum State : std::uint8_t { BehindNear, Projected, Unprojectable };
        Vec3 view;
        ScreenVertex screen;
        State onScreen;
    };
    struct Surface {
        Color color;
        std::uint32_t alpha;
        const RgbaImage* texture;
        bool twoSided;
        float bias;
    };

    void Collect(const World& world);
    void DrawItem(const Item& item);
    const Mesh& SectorMesh(float sweepDegrees);
    void DrawMesh(const Mesh& mesh, const Mat4& model, const Surface& surface);
    void DrawPolygon(const Vec3* view, const Vec2* uvs, int count, const Surface& surface, float shade);
    // A convex polygon already projected (a quad drawn whole, others fanned into triangles).
    void EmitPolygon(const ScreenVertex* sv, int count, const Surface& surface, float shade);
    void DrawLabel(const Item& item);
    // Text centred at `centre` in the plane spanned by unit `right` and `up` (world space),
    // fitted into width × height when `em` is 0.
    void DrawTextPlane(const std::string& text, const Vec3& centre, const Vec3& right, const Vec3& up, float width,
                       float height, float em, const Color& color, float bias);
    void DrawParticles(const World& world);
    bool Project(const Vec3& viewPoint, ScreenVertex& out) const;
    // A triangle or flat convex quad; null when it covers no pixel.
    template <int N>
    RasterCommand* AddShape(RasterCommand::Kind kind, const ScreenVertex (&v)[N], float bias);
    void Bin(std::size_t command, int firstRow, int lastRow);
    void DrawBands(const Color* background);

    FontCache& _fonts;
    const TextureStore& _textures;
    FrameBuffer* _target = nullptr;
    ViewSetup _view;
    Vec3 _lightView{0, 1, 0};
    std::vector<Item> _items;
    std::unordered_map<int, Mesh> _sectors;
    std::vector<Visual*> _visuals;  // scratch lists, kept between frames
    std::vector<ParticleSystem*> _particleSystems;
    std::vector<RasterCommand> _commands;
    std::vector<Corner> _corners;  // the mesh being drawn; kept between frames
    int _bandShift = 0;  // a band is 1 << _bandShift rows
    std::vector<std::vector<std::uint32_t>> _bands;  // per band, its commands in order; never shrunk
    std::size_t _triangles = 0;
};

}  // namespace platform

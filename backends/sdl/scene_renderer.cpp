/*
 * Draws one camera's view of a world in two stages: it first gathers triangles and discs as
 * commands, then rasterizes them band by band. Draw runs the whole sequence: Collect culls and
 * sorts the visuals, the drawing methods turn them, their labels and the particles into commands,
 * and DrawBands replays those. AddShape and DrawParticles append to _commands, and Bin notes each
 * index under the rows it touches, so append order is paint order. The helpers read _target,
 * _view, _bandShift and _lightView, which Draw sets first, so they work only inside a Draw call.
 * The scratch vectors keep their capacity from frame to frame.
 */
#include "backends/sdl/scene_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "backends/sdl/shape_meshes.hpp"
#include "platform/camera/camera.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/visual.hpp"

namespace platform {
namespace {

// Towards the light, in the world: mostly from above, a little from the right and the front.
constexpr Vec3 LIGHT_TOWARDS{0.3f, 1.0f, 0.25f};
// The three light terms can add up to 0.42 + 0.43 + 0.18 = 1.03, which is why DrawMesh caps the
// shade at 1. A face turned from the light but straight at the viewer gets 0.60.
constexpr float AMBIENT = 0.42f;
constexpr float DIFFUSE = 0.43f;
// Faces turned to the viewer brighten a little, so a camera looking any way sees shape.
constexpr float HEADLIGHT = 0.18f;
// Clipping a convex polygon at one plane adds at most one corner, so a quad gives five; eight
// leaves room.
constexpr int MAX_CLIPPED = 8;
constexpr float FADE_FROM = 0.7f;  // particles fade out over the last part of their life

// Ties go to the earlier axis here and in ShortestAxis: a cube gives 0 from both.
int LongestAxis(const Vec3& s) { return s.x >= s.y ? (s.x >= s.z ? 0 : 2) : (s.y >= s.z ? 1 : 2); }
int ShortestAxis(const Vec3& s) { return s.x <= s.y ? (s.x <= s.z ? 0 : 2) : (s.y <= s.z ? 1 : 2); }

// Unit mesh axes x, y, z laid along the object's axes ax, ay, az, scaled.
Mat4 AxisFrame(int ax, int ay, int az, const Vec3& scale, const Vec3& offset = Vec3(0)) {
    // Starts from zeros, not the identity, as a leftover 1 on the diagonal would shear the mesh
    // whenever the axes are permuted. A negative scale or a swapped pair of axes makes the
    // determinant negative, which DrawMesh allows for.
    Mat4 m(0.0f);
    m[0][ax] = scale.x;
    m[1][ay] = scale.y;
    m[2][az] = scale.z;
    m[3] = Vec4(offset, 1.0f);
    return m;
}

Vec3 Column(const Mat4& m, int c) { return Vec3(m[c]); }

// Turns an infinite or NaN length into 0, so that the callers' "greater than 0" tests drop broken
// transforms along with empty ones.
float SafeLength(const Vec3& v) {
    const float l = glm::length(v);
    return std::isfinite(l) ? l : 0.0f;
}

// Alpha is packed as 1 because each command carries its real alpha in a field of its own.
Pixel Shaded(const Color& c, float shade) { return PackColor({c.r * shade, c.g * shade, c.b * shade, 1}); }

}  // namespace

// The other overload fills in the planes, eye and rotation; its projection is then replaced, so
// that what is drawn and what is picked agree to the last bit.
ViewSetup ViewSetup::Of(const Camera& camera) {
    ViewSetup v = Of(camera, Camera::aspect());
    v.projection = camera.ProjectionMatrix();  // exactly the matrix picking uses
    return v;
}

ViewSetup ViewSetup::Of(const Camera& camera, float aspect) {
    ViewSetup v;
    v.view = camera.ViewMatrix();
    v.nearPlane = camera.nearClipPlane();
    v.farPlane = camera.farClipPlane();
    // Left-handed with depth -1..1, so clip w equals view z, and element [1][1] is 1 / tan(half
    // the field of view). The culling, detail and particle sizes below rely on both.
    v.projection = glm::perspectiveLH_NO(camera.fieldOfView() * kDeg2Rad, aspect, v.nearPlane, v.farPlane);
    v.eye = camera.viewPosition();
    v.rotation = camera.viewRotation();
    return v;
}

// A null background keeps the colours already in the target; depth is cleared either way. The
// target is held by pointer for the length of the call only.
void SceneRenderer::Draw(const World& world, const ViewSetup& view, FrameBuffer& target, const Color* background) {
    _target = &target;
    _view = view;
    _triangles = 0;
    _commands.clear();
    // Bands of at most 256 kB of colour and depth, well inside a core's own cache, and a
    // power of two rows high, so that a row finds its band with a shift.
    constexpr int BAND_BYTES = 256 * 1024;
    // With a 4-byte Pixel, a target 1280 wide takes 10240 bytes a row, so 25 rows fit the budget
    // and the loop below settles on a shift of 4, bands of 16 rows. The max keeps a width of 0
    // from dividing by zero.
    const int bytesPerRow = target.width() * static_cast<int>(sizeof(Pixel) + sizeof(float));
    const int bandRows = std::clamp(BAND_BYTES / std::max(bytesPerRow, 1), 8, 256);
    // Starts at 3 because the clamp above promises at least 8 rows.
    _bandShift = 3;
    while ((2 << _bandShift) <= bandRows) ++_bandShift;
    // Rounds up, so a short last band is counted: 725 rows with a shift of 4 give (724 >> 4) + 1 =
    // 46 bands.
    const std::size_t bandCount = static_cast<std::size_t>(((target.height() - 1) >> _bandShift) + 1);
    if (_bands.size() < bandCount) _bands.resize(bandCount);
    // Every band is emptied, even those past this target's count, since a taller target may have
    // used them before; stale indices would point into the new command list.
    for (std::vector<std::uint32_t>& band : _bands) band.clear();
    // The light is turned into view space once, so DrawMesh can compare it directly with its
    // view-space normals. The 3x3 part leaves out the camera's position, which has no bearing on a
    // direction.
    _lightView = glm::normalize(glm::mat3(view.view) * glm::normalize(LIGHT_TOWARDS));
    Collect(world);

    // Solid shapes first, their writing after them (it sits on them without hiding them),
    // then particles, then see-through shapes from the back.
    for (const Item& item : _items)
        if (!item.transparent) DrawItem(item);
    for (const Item& item : _items)
        if (!item.transparent) DrawLabel(item);
    DrawParticles(world);
    for (const Item& item : _items)
        if (item.transparent) {
            // A see-through shape's label follows it at once, so that nearer see-through shapes
            // drawn later blend over both.
            DrawItem(item);
            DrawLabel(item);
        }
    // Nothing has reached the target until here; all commands must be gathered and binned first.
    DrawBands(background);
    _target = nullptr;
}

template <int N>
SceneRenderer::RasterCommand* SceneRenderer::AddShape(RasterCommand::Kind kind, const ScreenVertex (&v)[N],
                                                      float bias) {
    // The command is appended before Setup so that the triangle is worked out in place, and taken
    // back if Setup refuses it. The returned pointer lasts only until the next append, which may
    // move the vector, so callers fill in colour, alpha and depth straight away.
    const std::size_t index = _commands.size();
    RasterCommand& c = _commands.emplace_back(kind);
    if (!Rasterizer(*_target).Setup(v, bias, kind != RasterCommand::Kind::Fill, c.triangle)) {
        _commands.pop_back();
        return nullptr;
    }
    // yEnd is one past the last row, while Bin wants the last row itself.
    Bin(index, c.triangle.yBegin, c.triangle.yEnd - 1);
    return &c;
}

// Both rows are inclusive and must lie inside the target, as nothing is clamped here. With a shift
// of 4, rows 10 to 40 go to bands 0, 1 and 2. Commands must be binned in increasing order, or a
// band would paint them out of order.
void SceneRenderer::Bin(std::size_t command, int firstRow, int lastRow) {
    const int first = firstRow >> _bandShift, last = lastRow >> _bandShift;
    for (int b = first; b <= last; ++b) _bands[static_cast<std::size_t>(b)].push_back(static_cast<std::uint32_t>(command));
}

// A command that spans several bands is replayed in each, with SetRows confining the rasterizer to
// the current rows. Colour and depth are cleared just before a band is drawn, so that its memory
// is already in the cache.
void SceneRenderer::DrawBands(const Color* background) {
    FrameBuffer& target = *_target;
    Rasterizer raster(target);
    const int bandRows = 1 << _bandShift;
    for (int begin = 0, band = 0; begin < target.height(); begin += bandRows, ++band) {
        const int end = std::min(target.height(), begin + bandRows);
        if (background) target.FillRows(*background, begin, end);
        target.ClearDepthRows(begin, end);
        raster.SetRows(begin, end);
        for (const std::uint32_t index : _bands[static_cast<std::size_t>(band)]) {
            const RasterCommand& c = _commands[index];
            // Each case reads only the fields that were set for its kind; the others are
            // uninitialised.
            switch (c.kind) {
                case RasterCommand::Kind::Fill: raster.FillTriangle(c.triangle, c.color, c.alpha, c.depth); break;
                case RasterCommand::Kind::Mask:
                    raster.MaskTriangle(c.triangle, *c.mask, c.color, c.alpha, c.depth);
                    break;
                case RasterCommand::Kind::Image:
                    raster.ImageTriangle(c.triangle, *c.image, c.tint, c.alpha, c.depth);
                    break;
                case RasterCommand::Kind::Disc:
                    raster.FillDisc(c.discX, c.discY, c.discRadius, c.discInvW, c.color, c.alpha, c.depth);
                    break;
            }
        }
    }
}

void SceneRenderer::Collect(const World& world) {
    _items.clear();
    // The slopes are the tangents of the half angles of view: at depth z the screen's edge lies at
    // z * slope. The grow factors turn a radius measured square to the slanted side plane into a
    // distance along the axis. At 90 degrees the slope is 1 and the factor 1.414, so a sphere of
    // radius 1 at depth 10 is dropped once its centre is past 11.414.
    const float xSlope = 1.0f / _view.projection[0][0];
    const float ySlope = 1.0f / _view.projection[1][1];
    const float xGrow = std::sqrt(1 + xSlope * xSlope), yGrow = std::sqrt(1 + ySlope * ySlope);
    world.CollectObjectsOfType(_visuals);
    for (const Visual* v : _visuals) {
        if (!v->IsDrawn()) continue;
        const Mat4 model = v->transform().localToWorldMatrix();
        const Vec3 s = v->size();
        // Half the diagonal of the scaled box, a sphere around the object whichever way it is
        // turned: a size of (2, 2, 1) at unit scale gives 1.5.
        const float radius = 0.5f * SafeLength(Vec3(SafeLength(Column(model, 0)) * std::fabs(s.x),
                                                    SafeLength(Column(model, 1)) * std::fabs(s.y),
                                                    SafeLength(Column(model, 2)) * std::fabs(s.z)));
        if (!(radius > 0)) continue;
        const Vec3 c = Vec3(_view.view * model[3]);
        // Wholly outside the view: behind, beyond, or off a side.
        if (c.z + radius < _view.nearPlane || c.z - radius > _view.farPlane) continue;
        // A centre behind the eye can still have a radius that reaches into view; its depth counts
        // as 0, so the slope term does not go negative.
        if (std::fabs(c.x) > std::max(c.z, 0.0f) * xSlope + radius * xGrow) continue;
        if (std::fabs(c.y) > std::max(c.z, 0.0f) * ySlope + radius * yGrow) continue;
        // A Text3D counts as solid whatever its alpha, so that it is drawn in the label pass ahead
        // of the particles.
        const bool transparent = v->shape() != VisualShape::Text3D && v->ResolvedColor().a < 0.995f;
        _items.push_back({v, model, c.z, transparent, _items.size()});
    }
    // Draw order first; solid shapes from the near end (hidden pixels then cost no writes),
    // see-through ones from the far end after every solid one; ties as found (a stable sort
    // would take a buffer every frame).
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.transparent != b.transparent) return b.transparent;
        if (a.visual->drawOrder() != b.visual->drawOrder()) return a.visual->drawOrder() < b.visual->drawOrder();
        if (a.depth != b.depth) return a.transparent ? a.depth > b.depth : a.depth < b.depth;
        return a.found < b.found;
    });
}

void SceneRenderer::DrawItem(const Item& item) {
    const Visual& v = *item.visual;
    if (v.shape() == VisualShape::Text3D) return;
    const Color color = v.ResolvedColor();
    // The bias grows with the draw order, so of two shapes at the same depth the one with the
    // higher order wins; order 3 gives 1.2e-4.
    Surface surface{color, ToByte(color.a), _textures.Find(v.ResolvedTexture()), false,
                    static_cast<float>(v.drawOrder()) * DRAW_ORDER_BIAS};
    // Ends only the shape: Draw calls DrawLabel separately, so writing on an invisible shape still
    // appears.
    if (surface.alpha == 0) return;
    const ShapeMeshes& meshes = ShapeMeshes::Get();
    const Vec3 s = v.size();
    // How large a round shape looks picks how many sides it is drawn with.
    const float scale[3] = {SafeLength(Column(item.model, 0)), SafeLength(Column(item.model, 1)),
                            SafeLength(Column(item.model, 2))};
    // Pixels covered by one world unit at the object's depth. With a 60 degree view and 720 rows
    // it is 1.732 * 360 / 10, about 62, at depth 10. The near plane bounds the divisor for objects
    // whose centre is at or behind the eye.
    const float pixelsPerUnit = _view.projection[1][1] * 0.5f * static_cast<float>(_target->height()) /
                                std::max(item.depth, _view.nearPlane);
    switch (v.shape()) {
        case VisualShape::Box: DrawMesh(meshes.box(), item.model * AxisFrame(0, 1, 2, s), surface); break;
        case VisualShape::Sphere: {
            const float radius = 0.5f * std::max({std::fabs(s.x) * scale[0], std::fabs(s.y) * scale[1],
                                                  std::fabs(s.z) * scale[2]});
            DrawMesh(meshes.sphere(ShapeMeshes::DetailFor(radius * pixelsPerUnit) + v.coarser()),
                     item.model * AxisFrame(0, 1, 2, s), surface);
            break;
        }
        case VisualShape::Capsule: {
            // Round along its longest side: a tube with a dome at each end.
            const int ay = LongestAxis(s), ax = (ay + 1) % 3, az = (ay + 2) % 3;
            // The domes take half the narrower width, but no more than half the length. A size of
            // (1, 3, 1) gives cap 0.5, tube 2 and domes centred at 1 and -1 along y; a cube gives
            // a tube of 0, leaving two domes that meet.
            const float length = s[ay], a = s[ax], b = s[az];
            const float cap = std::min(std::min(a, b) * 0.5f, length * 0.5f);
            const float tube = length - 2 * cap;
            Vec3 up(0);
            up[ay] = tube * 0.5f;
            const int detail = ShapeMeshes::DetailFor(
                                   0.5f * std::max(std::fabs(a) * scale[ax], std::fabs(b) * scale[az]) * pixelsPerUnit) +
                               v.coarser();
            if (tube > 1e-5f)
                DrawMesh(meshes.cylinder(detail), item.model * AxisFrame(ax, ay, az, {a, tube, b}), surface);
            DrawMesh(meshes.dome(detail), item.model * AxisFrame(ax, ay, az, {a, 2 * cap, b}, up), surface);
            // The negative height turns the dome upside down. This also flips the sign of the
            // determinant compared with the upper dome, and DrawMesh uses that sign to keep the
            // faces pointing outwards.
            DrawMesh(meshes.dome(detail), item.model * AxisFrame(ax, ay, az, {a, -2 * cap, b}, -up), surface);
            break;
        }
        case VisualShape::Quad: {
            // Flat across its thinnest side; a picture on it stands upright along the next.
            const int n = ShortestAxis(s);
            // For a size of (4, 0.1, 3) the thin axis is y, so the picture's width runs along x
            // and its upright along z. The thin axis is scaled by 1 rather than by its size, as a
            // thickness of 0 would make DrawMesh reject the matrix.
            const int ax = n == 0 ? 2 : 0, ay = n == 1 ? 2 : 1;
            surface.twoSided = true;
            DrawMesh(meshes.quad(), item.model * AxisFrame(ax, ay, n, {s[ax], s[ay], 1}), surface);
            break;
        }
        case VisualShape::Cylinder:
            // A partial sweep uses a cached slice with no choice of detail; from 359.99 degrees up
            // it is drawn as a full closed cylinder.
            DrawMesh(v.sweepDegrees() < 359.99f
                         ? SectorMesh(v.sweepDegrees())
                         : meshes.closedCylinder(ShapeMeshes::ClosedCylinderDetailFor(
                                                     0.5f * std::max(std::fabs(s.x) * scale[0], std::fabs(s.z) * scale[2]) *
                                                     pixelsPerUnit) +
                                                 v.coarser()),
                     item.model * AxisFrame(0, 1, 2, s), surface);
            break;
        case VisualShape::Text3D: break;
    }
}

// Keys are hundredths of a degree, so 45.001 and 45.004 share the mesh of whichever came first.
// References stay valid as more slices are added, because an unordered_map does not move its
// elements.
const Mesh& SceneRenderer::SectorMesh(float sweepDegrees) {
    // Slices come in a few sweeps per scene: keep each one made.
    const int key = static_cast<int>(std::lround(sweepDegrees * 100));
    auto it = _sectors.find(key);
    if (it == _sectors.end()) it = _sectors.emplace(key, ShapeMeshes::CylinderSector(sweepDegrees)).first;
    return it->second;
}

namespace {

// m times (p, 1), summed in the order the matrix library sums it, so that a corner comes out
// the same whichever way it is moved (unrolled: the library's call is not inlined).
inline Vec4 TimesPoint(const Mat4& m, const Vec3& p) { return (m[0] * p.x + m[1] * p.y) + (m[2] * p.z + m[3]); }

// A view point onto the target's pixels, from a copy of what it needs (kept in registers
// through a mesh's corners, where members would be read again after every store).
struct Projector {
    Mat4 projection;
    float width, height;

    // Fails for points at or behind the eye and for results that are not finite, in which case out
    // may be partly written. It leaves u and v alone. Rows count downwards, so y is flipped: on
    // 1280 x 720, a point at (0.5, 0.5) after the division lands on pixel (960, 180).
    bool operator()(const Vec3& p, ScreenVertex& out) const {
        const Vec4 clip = TimesPoint(projection, p);
        if (!(clip.w > 1e-6f)) return false;
        const float invW = 1.0f / clip.w;
        out.x = (clip.x * invW + 1.0f) * 0.5f * width;
        out.y = (1.0f - clip.y * invW) * 0.5f * height;
        out.invW = invW;
        return std::isfinite(out.x) && std::isfinite(out.y);
    }
};

}  // namespace

bool SceneRenderer::Project(const Vec3& p, ScreenVertex& out) const {
    return Projector{_view.projection, static_cast<float>(_target->width()), static_cast<float>(_target->height())}(
        p, out);
}

void SceneRenderer::DrawMesh(const Mesh& mesh, const Mat4& model, const Surface& surface) {
    const float det = glm::determinant(glm::mat3(model));
    if (!(std::fabs(det) > 1e-12f) || !std::isfinite(det)) return;  // scaled to nothing
    // A mirrored model reverses the winding of its corners, so the normals computed from them are
    // turned back by this sign.
    const float outward = det < 0 ? -1.0f : 1.0f;
    const Mat4 mv = _view.view * model;
    const bool textured = surface.texture && !mesh.vertexUvs.empty();
    Surface s = surface;
    // Without texture coordinates the copy loses its texture, and EmitPolygon then paints the
    // plain colour.
    if (!textured) s.texture = nullptr;

    const int width = _target->width(), height = _target->height();
    // Every corner moved into the view and projected once.
    const std::size_t count = mesh.vertices.size();
    // Only grows; entries past count belong to an earlier mesh and must not be read.
    if (_corners.size() < count) _corners.resize(count);
    const Projector project{_view.projection, static_cast<float>(width), static_cast<float>(height)};
    const float nearPlane = _view.nearPlane;
    for (std::size_t i = 0; i < count; ++i) {
        Corner& c = _corners[i];
        c.view = Vec3(TimesPoint(mv, mesh.vertices[i]));
        // The three states decide each face's path below: all corners projected goes straight to
        // the screen, any corner behind the near plane goes to clipping, anything else is left
        // out.
        c.onScreen = c.view.z >= nearPlane ? (project(c.view, c.screen) ? Corner::Projected : Corner::Unprojectable)
                                           : Corner::BehindNear;
        if (textured) {
            c.screen.u = mesh.vertexUvs[i].x;
            c.screen.v = mesh.vertexUvs[i].y;
        }
    }

    for (const MeshFace& face : mesh.faces) {
        const int n = face.count;
        const Corner* k[4];
        Vec3 p[4];
        for (int c = 0; c < n; ++c) {
            k[c] = &_corners[face.corners[c]];
            p[c] = k[c]->view;
        }
        // The eye is the origin of view space, so a normal whose product with a corner is 0 or
        // more points away or is seen edge on. Two-sided surfaces get it reversed instead, so that
        // their back is lit as if it faced the viewer.
        Vec3 n3 = glm::cross(p[1] - p[0], p[2] - p[0]) * outward;
        const float facing = glm::dot(n3, p[0]);
        if (facing >= 0) {
            if (!surface.twoSided) continue;
            n3 = -n3;
        }
        ScreenVertex sv[4];
        bool projected = true, behindNear = false;
        for (int c = 0; c < n; ++c) {
            sv[c] = k[c]->screen;
            projected = projected && k[c]->onScreen == Corner::Projected;
            behindNear = behindNear || k[c]->onScreen == Corner::BehindNear;
        }
        // Most faces of a far crowd fall between pixel centres.
        if (projected && ReachesNoPixelCentre(sv, n, width, height)) continue;
        const float len = glm::length(n3);
        // A face with no area has no direction; the negated test catches NaN too, before the
        // division.
        if (!(len > 0)) continue;
        n3 /= len;
        Vec3 centre = p[0] + p[1] + p[2];
        if (n == 4) centre += p[3];
        centre *= 1.0f / static_cast<float>(n);
        const float toViewer = -glm::dot(n3, centre) / std::max(glm::length(centre), 1e-6f);
        const float shade = std::min(1.0f, AMBIENT + DIFFUSE * std::max(0.0f, glm::dot(n3, _lightView)) +
                                               HEADLIGHT * std::max(0.0f, toViewer));
        if (projected) {
            // Wholly in front of the near plane, as nearly every face is: nothing to clip.
            bool beyond = true;
            // Dropped only when every corner is past the far plane; a face that straddles it is
            // drawn whole, as there is no clipping there.
            for (int c = 0; c < n; ++c) beyond = beyond && p[c].z > _view.farPlane;
            if (beyond) continue;
            EmitPolygon(sv, n, s, shade);
        } else if (behindNear) {
            Vec2 uvs[4];
            if (textured)
                for (int c = 0; c < n; ++c) uvs[c] = mesh.vertexUvs[face.corners[c]];
            DrawPolygon(p, textured ? uvs : nullptr, n, s, shade);
        }
        // else a corner in front that cannot be projected: the polygon is left out, as clipping would.
    }
}

namespace {

// Clipping happens in view space, before the perspective division, so position and texture
// coordinates can both be interpolated linearly.
struct ClipVertex {
    Vec3 p;
    Vec2 uv;
};

// The part of a convex polygon in front of the near plane.
int ClipNear(const ClipVertex* in, int count, float nearPlane, ClipVertex* out) {
    // Walks the edges in order, keeping each corner in front and adding one where an edge crosses,
    // so the winding is preserved. A quad with one corner behind yields five corners; one wholly
    // behind yields 0.
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % count];
        const bool aIn = a.p.z >= nearPlane, bIn = b.p.z >= nearPlane;
        if (aIn && n < MAX_CLIPPED) out[n++] = a;
        if (aIn != bIn && n < MAX_CLIPPED) {
            // The ends lie on different sides, so the divisor cannot be 0. With the plane at 0.3
            // and ends at 0.1 and 0.5, t is 0.5.
            const float t = (nearPlane - a.p.z) / (b.p.z - a.p.z);
            out[n++] = {a.p + (b.p - a.p) * t, a.uv + (b.uv - a.uv) * t};
        }
    }
    return n;
}

}  // namespace

// Takes at most MAX_CLIPPED corners; uvs may be null for an untextured surface. A single corner
// that cannot be projected drops the whole polygon.
void SceneRenderer::DrawPolygon(const Vec3* view, const Vec2* uvs, int count, const Surface& surface, float shade) {
    ClipVertex in[MAX_CLIPPED], clipped[MAX_CLIPPED];
    bool beyond = true;
    for (int i = 0; i < count; ++i) {
        in[i] = {view[i], uvs ? uvs[i] : Vec2(0)};
        beyond = beyond && view[i].z > _view.farPlane;
    }
    if (beyond) return;
    const int n = ClipNear(in, count, _view.nearPlane, clipped);
    if (n < 3) return;
    ScreenVertex sv[MAX_CLIPPED];
    for (int i = 0; i < n; ++i) {
        if (!Project(clipped[i].p, sv[i])) return;
        sv[i].u = clipped[i].uv.x;
        sv[i].v = clipped[i].uv.y;
    }
    EmitPolygon(sv, n, surface, shade);
}

void SceneRenderer::EmitPolygon(const ScreenVertex* sv, int n, const Surface& surface, float shade) {
    // The second flag is set only for a fully opaque surface; labels and particles pass false
    // there.
    const DepthMode depth{true, surface.alpha >= 255, surface.bias};
    const RasterCommand::Kind kind = surface.texture ? RasterCommand::Kind::Image : RasterCommand::Kind::Fill;
    // Completes a command right after AddShape and ignores a null one. The image is kept by
    // pointer, so it must stay alive until DrawBands has run.
    auto paint = [&](RasterCommand* c, int triangles) {
        if (!c) return;
        c->alpha = surface.alpha;
        c->depth = depth;
        if (surface.texture) {
            c->image = surface.texture;
            c->tint = {surface.color.r * shade, surface.color.g * shade, surface.color.b * shade, 1};
        } else {
            c->color = Shaded(surface.color, shade);
        }
        _triangles += static_cast<std::size_t>(triangles);
    };
    if (n == 4) {
        // A flat convex quad, as the faces of meshes and clipped triangles are: set up once.
        // One that rounding has bent at a corner (seen edge on) goes as two triangles.
        const ScreenVertex quad[4] = {sv[0], sv[1], sv[2], sv[3]};
        if (RasterCommand* c = AddShape(kind, quad, depth.bias)) {
            paint(c, 2);
            return;
        }
        // A null from AddShape has two causes: a convex quad reached no pixel and is finished,
        // while a bent one still has to go through the fan below.
        if (Rasterizer::IsConvex(quad)) return;  // it covers no pixel
    }
    // Fans out from corner 0: five corners give (0,1,2), (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < n; ++i) {
        const ScreenVertex tri[3] = {sv[0], sv[i], sv[i + 1]};
        paint(AddShape(kind, tri, depth.bias), 1);
    }
}

void SceneRenderer::DrawLabel(const Item& item) {
    const Visual& v = *item.visual;
    const std::string& text = v.label();
    if (text.empty()) return;
    const Mat4& m = item.model;
    const Vec3 s = glm::abs(v.size());
    const Vec3 pos(m[3]);
    const Vec3 axes[3] = {Column(m, 0), Column(m, 1), Column(m, 2)};
    const float lengths[3] = {SafeLength(axes[0]), SafeLength(axes[1]), SafeLength(axes[2])};
    // LABEL_BIAS is half a draw-order step, so writing lies over its own shape but under a shape
    // one order higher at the same depth.
    const float bias = static_cast<float>(v.drawOrder()) * DRAW_ORDER_BIAS + LABEL_BIAS;
    const Color labelColor = v.labelColor();

    if (v.shape() == VisualShape::Text3D) {
        if (!(lengths[0] > 0 && lengths[1] > 0)) return;
        // An em of 0 asks DrawTextPlane to fit the text into the given area.
        const float em = v.labelSize() > 0 ? v.labelSize() * lengths[1] : 0.0f;
        DrawTextPlane(text, pos, axes[0] / lengths[0], axes[1] / lengths[1], s.x * lengths[0], s.y * lengths[1], em,
                      v.ResolvedColor(), bias);
        return;
    }
    if (v.shape() == VisualShape::Sphere || v.shape() == VisualShape::Capsule) {
        // On the side turned to the viewer, upright on the screen.
        const Vec3 toEye = _view.eye - pos;
        const float d = SafeLength(toEye);
        if (!(d > 0)) return;
        const float across = std::min(s.x * lengths[0], s.z * lengths[2]);
        // Moves the centre from the middle of the shape out to its surface, half its width towards
        // the eye; at the middle, the shape itself would hide the writing.
        const Vec3 centre = pos + toEye / d * (across * 0.5f);
        const float em = v.labelSize() > 0 ? v.labelSize() * lengths[1] : 0.0f;
        DrawTextPlane(text, centre, _view.rotation * Vec3(1, 0, 0), _view.rotation * Vec3(0, 1, 0), across * 0.8f,
                      s.y * lengths[1] * 0.4f, em, labelColor, bias);
        return;
    }
    // Box or quad: the face turned most to the viewer.
    int bestAxis = -1;
    // A face must beat 0.02, the cosine of about 89 degrees, so faces seen almost edge on get no
    // writing. A quad is tried only on its thin axis, from both sides.
    float bestSign = 1, bestScore = 0.02f;
    const int quadAxis = v.shape() == VisualShape::Quad ? ShortestAxis(s) : -1;
    for (int a = 0; a < 3; ++a) {
        if (quadAxis >= 0 && a != quadAxis) continue;
        if (!(lengths[a] > 0)) continue;
        for (float sign : {1.0f, -1.0f}) {
            const Vec3 normal = axes[a] / lengths[a] * sign;
            // The axis still carries the object's scale, so half the local size reaches the face
            // in world units.
            const Vec3 faceCentre = pos + axes[a] * (0.5f * s[a] * sign);
            const Vec3 toEye = _view.eye - faceCentre;
            const float d = SafeLength(toEye);
            if (!(d > 0)) continue;
            const float score = glm::dot(normal, toEye / d);
            if (score > bestScore) {
                bestScore = score;
                bestAxis = a;
                bestSign = sign;
            }
        }
    }
    if (bestAxis < 0) return;
    const int b = (bestAxis + 1) % 3, c = (bestAxis + 2) % 3;
    if (!(lengths[b] > 0 && lengths[c] > 0)) return;
    const Vec3 wb = axes[b] / lengths[b], wc = axes[c] / lengths[c];
    const Vec3 vb = glm::mat3(_view.view) * wb, vc = glm::mat3(_view.view) * wc;
    // The side that runs most across the screen is the writing's width.
    const bool bAcross = std::fabs(vb.x) * (std::fabs(vc.x) + std::fabs(vc.y)) >=
                         std::fabs(vc.x) * (std::fabs(vb.x) + std::fabs(vb.y));
    // The comparison above weighs each side's share of x in |x| + |y| on the screen,
    // cross-multiplied so that nothing is divided by 0; on a tie b is the width. The signs below
    // then turn the writing to run rightwards and upwards.
    Vec3 right = bAcross ? wb : wc, up = bAcross ? wc : wb;
    const Vec3 vr = bAcross ? vb : vc, vu = bAcross ? vc : vb;
    if (vr.x < 0) right = -right;
    if (vu.y < 0) up = -up;
    const float width = (bAcross ? s[b] * lengths[b] : s[c] * lengths[c]);
    const float height = (bAcross ? s[c] * lengths[c] : s[b] * lengths[b]);
    const Vec3 centre = pos + axes[bestAxis] * (0.5f * s[bestAxis] * bestSign);
    // The up vector has unit length here, so labelSize counts in world units, while the branches
    // above multiply it by the object's y scale.
    const float em = v.labelSize() > 0 ? v.labelSize() * SafeLength(up * 1.0f) : 0.0f;
    DrawTextPlane(text, centre, right, up, width * 0.85f, height * 0.6f, em, labelColor, bias);
}

void SceneRenderer::DrawTextPlane(const std::string& text, const Vec3& centre, const Vec3& right, const Vec3& up,
                                  float width, float height, float em, const Color& color, float bias) {
    constexpr int REF = 64;
    constexpr bool BOLD = true;
    if (!_fonts.ok() || !(color.a > 0.002f)) return;
    const float refWidth = static_cast<float>(_fonts.Width(text, REF, BOLD, false));
    const FontCache::Face face = _fonts.Metrics(REF, BOLD, false);
    const float refHeight = static_cast<float>(face.ascent + face.descent);
    if (!(refWidth > 0 && refHeight > 0)) return;
    // Widths are measured at size 64 and scaled in proportion, and the tighter side decides. Text
    // 320 wide and 80 high, fitted into 2 x 1, gets min(64 / 80, 2 * 64 / 320) = 0.4.
    if (!(em > 0)) em = std::min(height * REF / refHeight, width * REF / refWidth);
    if (!(em > 0) || !std::isfinite(em)) return;

    // Letters drawn at about the size they appear, so they stay sharp.
    const Vec3 vc = Vec3(_view.view * Vec4(centre, 1.0f));
    const Vec3 vu = Vec3(_view.view * Vec4(centre + up * em, 1.0f));
    ScreenVertex a, b;
    // The text's size on screen is measured from its centre to one em above it, so text whose
    // centre is behind the near plane is left out whole.
    if (vc.z < _view.nearPlane || vu.z < _view.nearPlane || !Project(vc, a) || !Project(vu, b)) return;
    const float pixels = std::hypot(a.x - b.x, a.y - b.y);
    if (pixels < 3.0f) return;  // too small to read
    const int size = FontCache::ClampSize(pixels);
    const AlphaMask* mask = _fonts.Render(text, size, BOLD, false);
    if (!mask) return;
    // Divides by the size actually rendered, not by the pixels wanted, so the writing keeps its
    // world size even when ClampSize changed it. A mask 200 wide at size 40 is 5 em; with em 0.4
    // that is 2 units, half of it 1.
    const float halfW = static_cast<float>(mask->width) / size * em * 0.5f;
    const float halfH = static_cast<float>(mask->height) / size * em * 0.5f;
    const Vec3 corners[4] = {centre - right * halfW - up * halfH, centre + right * halfW - up * halfH,
                             centre + right * halfW + up * halfH, centre - right * halfW + up * halfH};
    // The corners start at the bottom left, and v is 1 there because the mask's top row is at v =
    // 0.
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    ClipVertex in[4], clipped[MAX_CLIPPED];
    for (int i = 0; i < 4; ++i) in[i] = {Vec3(_view.view * Vec4(corners[i], 1.0f)), uvs[i]};
    const int n = ClipNear(in, 4, _view.nearPlane, clipped);
    ScreenVertex sv[MAX_CLIPPED];
    for (int i = 0; i < n; ++i) {
        if (!Project(clipped[i].p, sv[i])) return;
        sv[i].u = clipped[i].uv.x;
        sv[i].v = clipped[i].uv.y;
    }
    for (int i = 1; i + 1 < n; ++i) {
        const ScreenVertex tri[3] = {sv[0], sv[i], sv[i + 1]};
        RasterCommand* c = AddShape(RasterCommand::Kind::Mask, tri, bias);
        if (!c) continue;
        // The mask is only pointed to and is read later in DrawBands, so the font cache has to
        // keep it until the frame is done.
        c->mask = mask;
        c->color = PackColor(color);
        c->alpha = ToByte(color.a);
        c->depth = DepthMode{true, false, bias};
    }
}

void SceneRenderer::DrawParticles(const World& world) {
    // Pixels per world unit at depth 1; dividing by a particle's depth gives its size on screen.
    const float focal = _view.projection[1][1] * 0.5f * static_cast<float>(_target->height());
    world.CollectObjectsOfType(_particleSystems);
    for (const ParticleSystem* ps : _particleSystems) {
        if (!ps->isActiveAndEnabled()) continue;
        for (const Particle& p : ps->particles()) {
            const Vec3 v = Vec3(_view.view * Vec4(p.position, 1.0f));
            if (v.z < _view.nearPlane || v.z > _view.farPlane) continue;
            ScreenVertex sv;
            if (!Project(v, sv)) continue;
            // A lifetime of 0 or less counts as fully aged, which fades to alpha 0, and the
            // particle is skipped.
            const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
            // Full strength up to 0.7 of the life, then linear down to 0: at 0.85 it is 0.15 / 0.3
            // = 0.5.
            const float fade = life > FADE_FROM ? (1.0f - life) / (1.0f - FADE_FROM) : 1.0f;
            const float radius = 0.5f * p.size * focal / v.z;
            const std::uint32_t alpha = ToByte(p.color.a * fade);
            int first, last;
            if (alpha == 0 || !Rasterizer(*_target).DiscRows(sv.x, sv.y, radius, first, last)) continue;
            // Binned under the index the next append will take, so nothing may be added to
            // _commands between these two lines.
            Bin(_commands.size(), first, last);
            RasterCommand& c = _commands.emplace_back(RasterCommand::Kind::Disc);
            c.discX = sv.x;
            c.discY = sv.y;
            c.discRadius = radius;
            c.discInvW = sv.invW;
            c.color = PackColor(p.color);
            c.alpha = alpha;
            c.depth = DepthMode{true, false, 0};
        }
    }
}

}  // namespace platform

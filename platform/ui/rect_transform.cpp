/*
 * Works out a UI element's box from its parent's box, its anchors, pivot and size delta, and
 * converts between anchored and local positions. The box is computed on each request, while the
 * position lives in the Transform, so a change to the box must rewrite the positions that depend
 * on it. The anchor, pivot and size setters therefore go through ChangeKeepingLayout, which
 * records the anchored positions of the subtree, applies the change and writes them back. Corner
 * and hit tests then take the box through the Transform into the world frame.
 */
#include "platform/ui/rect_transform.hpp"

#include <cmath>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Lists a parent before its children, the order in which the positions must be restored. An object
// without a RectTransform is not listed, but its children are still visited.
void CollectDescendants(const Transform& t, std::vector<std::pair<RectTransform*, Vec2>>& out) {
    for (Transform* c : t.children()) {
        if (auto* rt = c->gameObject().GetComponent<RectTransform>()) out.emplace_back(rt, rt->anchoredPosition());
        CollectDescendants(*c, out);
    }
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& g) {
    if (auto* rt = g.GetComponent<RectTransform>()) return *rt;
    return g.AddComponent<RectTransform>();
}

void RectTransform::Awake() { SetAnchoredPosition({0, 0}); }

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    // With no parent box the rect is empty at the origin, so anchored and local positions are the
    // same.
    if (RectTransform* p = parentRect()) return p->rect();
    return {};
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    Vec2 lo = parent.min() + _anchorMin * parent.size();
    Vec2 hi = parent.min() + _anchorMax * parent.size();
    // Anchors 0 and 1 across a parent running from -100 to 100 with pivot 0.25 give -100 + 200 *
    // 0.25 = -50.
    return lo + (hi - lo) * _pivot;
}

Rect RectTransform::rect() const {
    // The size delta is added to the anchors' span: a 200 wide parent with anchors 0 and 1 and a
    // delta of -20 gives 180. With equal anchors the delta is the size itself.
    Vec2 s = ParentRect().size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * s.x, -_pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3& p = transform().localPosition();
    return Vec2(p.x, p.y) - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec2 ref = AnchorReference(ParentRect());
    float z = transform().localPosition().z;
    transform().SetLocalPosition({ref.x + p.x, ref.y + p.y, z});
}

// Anything that moves this element's box keeps the anchored positions of the element and of
// its whole subtree, as the anchors promise; parents are restored before their children.
template <class F>
void RectTransform::ChangeKeepingLayout(F&& change) {
    // One list kept for every change, used as a stack: a box resized every frame (a row
    // collapsing in a list) allocates nothing once it has grown.
    static std::vector<std::pair<RectTransform*, Vec2>> below;
    // This call owns the entries from here on and cuts the list back to this length at the end.
    const std::size_t first = below.size();
    Vec2 own = anchoredPosition();
    CollectDescendants(transform(), below);
    // Anchored positions are derived from these fields, so they must all be read before this runs.
    change();
    SetAnchoredPosition(own);
    for (std::size_t i = first; i < below.size(); ++i) below[i].first->SetAnchoredPosition(below[i].second);
    below.resize(first);
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (v != _anchorMin) ChangeKeepingLayout([&] { _anchorMin = v; });
}

void RectTransform::SetAnchorMax(Vec2 v) {
    if (v != _anchorMax) ChangeKeepingLayout([&] { _anchorMax = v; });
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    ChangeKeepingLayout([&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

void RectTransform::SetPivot(Vec2 v) {
    if (v != _pivot) ChangeKeepingLayout([&] { _pivot = v; });
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v != _sizeDelta) ChangeKeepingLayout([&] { _sizeDelta = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vec2 parentSize = ParentRect().size();
    Vec2 d = _sizeDelta;
    int i = axis == Axis::Horizontal ? 0 : 1;
    // Solves rect() for the delta: size 50 in a 200 wide parent with anchors 0 and 1 needs -150.
    d[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(d);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 delta = v - offsetMin();
    // Moves one corner and leaves the other in place. With size 100, pivot 0.5 and position 0,
    // raising the minimum from -50 to -30 gives size 80 and position 10, so the maximum stays 50.
    Vec2 pos = anchoredPosition() + delta * (Vec2(1) - _pivot);
    SetSizeDelta(_sizeDelta - delta);
    SetAnchoredPosition(pos);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 delta = v - offsetMax();
    Vec2 pos = anchoredPosition() + delta * _pivot;
    SetSizeDelta(_sizeDelta + delta);
    SetAnchoredPosition(pos);
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vec3(r.xMin(), r.yMin(), 0), Vec3(r.xMin(), r.yMax(), 0), Vec3(r.xMax(), r.yMax(), 0),
            Vec3(r.xMax(), r.yMin(), 0)};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    Mat4 m = transform().localToWorldMatrix();
    for (Vec3& c : corners) c = Vec3(m * Vec4(c, 1.0f));
    return corners;
}

Rect RectTransform::screenRect() const {
    auto c = GetWorldCorners();
    Vec2 lo(c[0]), hi(c[0]);
    for (const Vec3& p : c) {
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    return Rect::MinMax(lo, hi);
}

Vec2 RectTransform::ScreenCenter() const {
    Vec2 c = rect().center();
    return Vec2(transform().TransformPoint({c.x, c.y, 0}));
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    Vec3 s = transform().lossyScale();
    // A zero scale has no inverse, so the point could not be brought into the local frame.
    if (std::abs(s.x) < 1e-6f || std::abs(s.y) < 1e-6f) return false;
    Vec3 local = transform().InverseTransformPoint({point.x, point.y, transform().position().z});
    return rect().Contains({local.x, local.y});
}

}  // namespace platform

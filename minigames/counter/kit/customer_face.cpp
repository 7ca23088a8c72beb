#include "minigames/counter/kit/customer_face.hpp"

#include <algorithm>
#include <cmath>

#include "minigames/counter/kit/customer_animation_state.hpp"
#include "platform/animator/animator.hpp"
#include "platform/object/game_object.hpp"

namespace counter {

using platform::Vec3;

namespace {

// How each part looks: size, place on the face (x, y; the depth follows the head) and tilt.
struct PartPose {
    Vec3 size;
    float x, y;
    float tilt = 0;  // degrees about the face's normal
};
struct FacePose {
    PartPose eye, brow, mouth;
    PartPose cover{{0, 0, 0}, 0, 0};  // none when empty
};

FacePose PoseOf(CustomerFace::Expression e) {
    using E = CustomerFace::Expression;
    constexpr float T = 0.08f;  // every part is a flat disc or bar
    switch (e) {
        case E::Happy:  // a wide smile: the mouth's top half covered
            return {{{0.5f, 0.5f, T}, 0.6f, 0.3f}, {{0.7f, 0.15f, T}, 0.62f, 0.9f, 8}, {{1.25f, 0.6f, T}, 0, -0.62f},
                    {{1.4f, 0.45f, T}, 0, -0.44f}};
        case E::Angry:
            return {{{0.5f, 0.38f, T}, 0.6f, 0.22f}, {{0.75f, 0.18f, T}, 0.55f, 0.68f, -28}, {{0.8f, 0.14f, T}, 0, -0.62f}};
        case E::Sad:  // a frown: the mouth's bottom half covered
            return {{{0.44f, 0.44f, T}, 0.6f, 0.2f}, {{0.7f, 0.15f, T}, 0.6f, 0.72f, 22}, {{0.9f, 0.42f, T}, 0, -0.7f},
                    {{1.0f, 0.34f, T}, 0, -0.82f}};
        case E::Bored:
            return {{{0.5f, 0.18f, T}, 0.6f, 0.18f}, {{0.7f, 0.13f, T}, 0.6f, 0.55f, 0}, {{0.7f, 0.12f, T}, 0.2f, -0.65f}};
        case E::Neutral: break;
    }
    return {{{0.5f, 0.55f, T}, 0.6f, 0.25f}, {{0.7f, 0.14f, T}, 0.6f, 0.8f, 0}, {{0.9f, 0.16f, T}, 0, -0.62f}};
}

// On the head's sphere (its radius in the parent's units), just in front of the surface.
constexpr float HEAD_RADIUS = 1.6f;
Vec3 OnHead(float x, float y) {
    const float d = HEAD_RADIUS * HEAD_RADIUS - x * x - y * y;
    return {x, y, (d > 0 ? std::sqrt(d) : 0.0f) + 0.03f};
}

void Place(const platform::Ref<platform::Visual>& part, const PartPose& pose, float side, float tilt, float lift = 0) {
    platform::Visual* v = part.Get();
    if (!v) return;
    v->SetSize(pose.size);
    Vec3 at = OnHead(pose.x * side, pose.y);
    at.z += lift;
    platform::Transform& t = v->transform();
    t.SetLocalPosition(at);
    // Facing out of the head at that point, turned about its own normal.
    const float yaw = glm::degrees(std::atan2(at.x, at.z));
    const float pitch = -glm::degrees(std::asin(std::clamp(at.y / HEAD_RADIUS, -1.0f, 1.0f)));
    t.SetLocalEulerAngles({pitch, yaw, tilt});
}

}  // namespace

CustomerFace::Expression CustomerFace::ForState(const std::string& state, Expression current) {
    if (state == CustomerAnimationTrigger(CustomerAnimationState::Approved)) return Expression::Happy;
    if (state == CustomerAnimationTrigger(CustomerAnimationState::Rejected)) return Expression::Angry;
    if (state == CustomerAnimationTrigger(CustomerAnimationState::Bored)) return Expression::Bored;
    if (state.starts_with("Cheer")) return Expression::Happy;
    // Calm again: anger turns to sadness, joy stays, boredom ends.
    if (current == Expression::Angry || current == Expression::Sad) return Expression::Sad;
    if (current == Expression::Happy) return Expression::Happy;
    return Expression::Neutral;
}

void CustomerFace::SetExpression(Expression expression) {
    _expression = expression;
    const FacePose pose = PoseOf(expression);
    // The skin's left is the viewer's right: its parts sit on the +x side.
    // White round the dark of the eye, so it reads on every skin.
    PartPose white = pose.eye;
    white.size = {pose.eye.size.x * 1.55f, pose.eye.size.y * 1.3f, pose.eye.size.z};
    Place(_parts.eyeWhiteLeft, white, 1, 0);
    Place(_parts.eyeWhiteRight, white, -1, 0);
    Place(_parts.eyeLeft, pose.eye, 1, 0, 0.03f);
    Place(_parts.eyeRight, pose.eye, -1, 0, 0.03f);
    Place(_parts.browLeft, pose.brow, 1, -pose.brow.tilt);
    Place(_parts.browRight, pose.brow, -1, pose.brow.tilt);
    Place(_parts.mouth, pose.mouth, 1, 0);
    if (platform::Visual* cover = _parts.mouthCover.Get()) {
        cover->SetVisible(pose.cover.size.x > 0);
        if (pose.cover.size.x > 0) Place(_parts.mouthCover, pose.cover, 1, 0, 0.03f);
    }
}

void CustomerFace::Awake() {
    // Listening from the start costs the animator's list its room while the skin is made, not
    // on the frame the skin first shows (a crowd joined mid-game allocates nothing).
    if (auto* animator = gameObject().GetComponent<platform::Animator>())
        _states = animator->stateEntered.Add([this](const std::string& state) { SetExpression(ForState(state, _expression)); });
}

void CustomerFace::Start() { SetExpression(_expression); }

}  // namespace counter

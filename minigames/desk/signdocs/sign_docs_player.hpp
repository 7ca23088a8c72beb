#pragma once
#include <memory>
#include <vector>

#include "core/flow/autoplay_registry.hpp"
#include "platform/math/math.hpp"

namespace desk {

// Signs the documents as a person would: waits for the pad to come up, draws a signature
// across it with one drag, lifts the finger and waits for the pad to go away.
class SignDocsPlayer final : public core::TaskPlayer {
public:
    static constexpr int STROKE_POINTS = 36;
    // Frames to wait for the pad to close after a lift before signing again.
    static constexpr int PATIENCE_FRAMES = 60;

    void Step(platform::World& world, platform::ScriptedTouchSource& touches) override;

    int signatures() const { return _signatures; }

private:
    enum class Phase { Looking, Signing, Watching };

    Phase _phase = Phase::Looking;
    std::vector<platform::Vec2> _stroke;
    std::size_t _next = 0;
    int _waited = 0;
    int _signatures = 0;
};

std::unique_ptr<core::TaskPlayer> MakeSignDocsPlayer();

}  // namespace desk

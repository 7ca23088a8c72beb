/*
 * Plays the signing task through scripted touches, moving on by at most one touch event per call
 * of Step. Once a pad is found, the finger goes down on the stroke's first point, visits one
 * further point per call, and lifts at the last. It then watches the pad before looking for one
 * again.
 */
#include "minigames/desk/signdocs/sign_docs_player.hpp"

#include "minigames/desk/signature/signature_pad_view.hpp"
#include "platform/input/input.hpp"
#include "platform/object/world.hpp"

namespace desk {
namespace {

constexpr int FINGER = 0;

}  // namespace

std::unique_ptr<core::TaskPlayer> MakeSignDocsPlayer() { return std::make_unique<SignDocsPlayer>(); }

void SignDocsPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    switch (_phase) {
        case Phase::Looking: {
            const auto pad = SignaturePadView::Find(world);
            if (!pad) return;
            _stroke = SignaturePadView::Stroke(*pad, STROKE_POINTS);
            _next = 1;
            touches.Down(FINGER, _stroke.front());
            _phase = Phase::Signing;
            return;
        }
        case Phase::Signing:
            if (_next < _stroke.size()) {
                touches.Move(FINGER, _stroke[_next++]);
                return;
            }
            touches.Up(FINGER, _stroke.back());
            ++_signatures;
            _waited = 0;
            _phase = Phase::Watching;
            return;
        // The pad may stay up if the signature was not taken; on the 61st call spent waiting, the
        // player gives up and signs again.
        case Phase::Watching:
            // The pad goes once the signature is on the paper; the next one comes with the next document.
            if (!SignaturePadView::Find(world) || ++_waited > PATIENCE_FRAMES) _phase = Phase::Looking;
            return;
    }
}

}  // namespace desk

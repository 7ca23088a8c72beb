#include "minigames/desk/signdocs/sign_docs_player.hpp"

#include "minigames/desk/signature/signature_pad_view.hpp"
#include "platform/object/world.hpp"

namespace desk {

std::unique_ptr<core::TaskPlayer> MakeSignDocsPlayer() { return std::make_unique<SignDocsPlayer>(); }

void SignDocsPlayer::Step(platform::World& world, platform::ScriptedTouchSource& touches) {
    switch (_phase) {
        case Phase::Looking: {
            const auto pad = SignaturePadView::Find(world);
            if (!pad) return;
            _stroke.Start(touches, SignaturePadView::Stroke(*pad, STROKE_POINTS));
            _phase = Phase::Signing;
            return;
        }
        case Phase::Signing:
            if (!_stroke.Step(touches)) return;
            ++_signatures;
            _waited = 0;
            _phase = Phase::Watching;
            return;
        case Phase::Watching:
            // The pad goes once the signature is on the paper; the next one comes with the next document.
            if (!SignaturePadView::Find(world) || ++_waited > PATIENCE_FRAMES) _phase = Phase::Looking;
            return;
    }
}

}  // namespace desk

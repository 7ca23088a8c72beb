/*
 * Runs one signing at a time. The hub's opening event reaches OnPaperReady, which shows the pad
 * and subscribes to three touch events; these feed the canvas until SignCompleted reaches
 * OnSignCompleted, which copies the signature to the paper, wipes the canvas and stops listening.
 * Init has to run first, since it makes the hub subscriptions that drive the rest.
 */
#include "minigames/desk/signature/sign_controller_base.hpp"

#include "core/haptics/haptic_feedback_manager.hpp"
#include "core/input/input_controller.hpp"
#include "minigames/desk/signature/document.hpp"
#include "minigames/desk/signature/drawable.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace desk {

void SignControllerBase::SetSceneData(SceneData data) { _scene = std::move(data); }

Document* SignControllerBase::currentPaper() const { return _currentPaper.Get(); }

void SignControllerBase::Init() {
    // Clearing first keeps a repeated Init from leaving two handlers on the same hub event.
    _hubSubscriptions.Clear();
    if (!SubscribeHub(_hubSubscriptions))
        platform::Log::Error("sign controller \"" + gameObject().name() + "\" found no scene hub to listen to");
    OnInit();
}

void SignControllerBase::OnPaperReady(Document& paper) {
    _currentPaper = &paper;
    // With no templates the index keeps its earlier value, -1 at the first opening, and the
    // sample's sprite is left as it was.
    if (!_scene.signTemplates.empty()) {
        _templateIndex = platform::Random::Range(0, static_cast<int>(_scene.signTemplates.size()));
        if (platform::SpriteRenderer* sample = _scene.signTemplate.Get())
            sample->SetSprite(_scene.signTemplates[static_cast<std::size_t>(_templateIndex)]);
    }
    if (platform::GameObject* area = _scene.signArea.Get()) area->SetActive(true);
    else platform::Log::Error("sign controller \"" + gameObject().name() + "\" has no pad to show");
    core::InputController* input = core::InputController::Instance();
    if (!input) {
        platform::Log::Error("sign controller \"" + gameObject().name() + "\" found no input controller");
        return;
    }
    StopListeningToTouches();
    // Down and move share one handler, since Sign treats a stroke's first point as one with no
    // predecessor to join.
    _touchBegan = input->TouchBegan.Add([this](platform::Vec2 p) { OnStroke(p); });
    _touchMoved = input->TouchMoved.Add([this](platform::Vec2 p) { OnStroke(p); });
    _touchEnded = input->TouchEnded.Add([this](platform::Vec2 p) { OnStrokeEnded(p); });
}

void SignControllerBase::OnStroke(platform::Vec2 position) {
    if (Drawable* canvas = _scene.drawable.Get()) canvas->Sign(position);
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Light);
}

void SignControllerBase::OnStrokeEnded(platform::Vec2 position) {
    if (Drawable* canvas = _scene.drawable.Get()) canvas->EndSigning(position);
    core::HapticFeedbackManager::SetHapticImpact(core::ImpactType::Light);
}

void SignControllerBase::OnSignCompleted() {
    Drawable* canvas = _scene.drawable.Get();
    Document* paper = _currentPaper.Get();
    // The copy has to be taken before ResetCanvas wipes the pixels; being a separate texture, it
    // keeps the signature after the wipe.
    if (canvas && paper) paper->UpdateSignSprite(canvas->GetSignTexture());
    else platform::Log::Error("sign controller \"" + gameObject().name() + "\": a signature with no paper or canvas");
    if (canvas) canvas->ResetCanvas();
    if (platform::GameObject* area = _scene.signArea.Get()) area->SetActive(false);
    StopListeningToTouches();
}

void SignControllerBase::StopListeningToTouches() {
    _touchBegan.Reset();
    _touchMoved.Reset();
    _touchEnded.Reset();
}

void SignControllerBase::OnDestroy() {
    StopListeningToTouches();
    _hubSubscriptions.Clear();
}

}  // namespace desk

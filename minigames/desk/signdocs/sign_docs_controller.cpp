/*
 * Runs the round of documents. The start button fixes their number, sets up the sign controller
 * and sends the first; the end of its slide raises DocumentReachedToTable, which opens the pad.
 * Each completed signature then sends the next document or, after the last, starts the closing
 * routine.
 */
#include "minigames/desk/signdocs/sign_docs_controller.hpp"

#include <cmath>

#include "core/schedule/difficulty_controller.hpp"
#include "minigames/desk/signature/document.hpp"
#include "minigames/desk/signdocs/document_factory.hpp"
#include "minigames/desk/signdocs/sign_controller.hpp"
#include "minigames/desk/signdocs/sign_docs_event_manager.hpp"
#include "minigames/desk/signdocs/sign_docs_ui_controller.hpp"
#include "platform/log/log.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace desk {

// Difficulty 0 gives 2 documents, 0.5 gives 3 and 1 gives 4; fractions round down, so 0.4 still
// gives 2.
int SignDocsController::DocumentCountFor(float difficulty) { return static_cast<int>(std::floor(2 * difficulty)) + 2; }

void SignDocsController::OnAwake() {
    // Before the sign controller subscribes: the bar moves and the next document sets off
    // before the signature is copied onto the one just signed.
    SignDocsEventManager* hub = SignDocsEventManager::Instance();
    if (!hub) {
        platform::Log::Error("the SignDocs scene has no sign documents event manager");
        return;
    }
    hubSubscriptions() += hub->SignCompleted.Add([this] { OnSignCompleted(); });
}

void SignDocsController::OnStartButtonPressed() {
    if (_started) return;
    _started = true;
    _documentCount = DocumentCountFor(core::DifficultyController::Instance().Difficulty());
    if (SignDocsUIController* ui = _scene.ui.Get()) ui->Init(_documentCount);
    _spawnedDocumentCount = 0;
    _completedDocumentCount = 0;
    // The sign controller has to be listening before the first document arrives, or its arrival
    // would open no pad.
    if (SignController* sign = _scene.signController.Get()) sign->Init();
    else platform::Log::Error("the SignDocs scene has no sign controller");
    SendDocument();
    ShowHint(HINT);
}

void SignDocsController::SendDocument() {
    platform::GameObject* from = _scene.docSpawnPositionReference.Get();
    platform::GameObject* to = _scene.docTablePositionReference.Get();
    if (!from || !to) {
        platform::Log::Error("the SignDocs scene lacks the document's start or its place on the desk");
        return;
    }
    platform::GameObject* document = DocumentFactory::Instance().SpawnDocument();
    if (!document) return;
    ++_spawnedDocumentCount;
    // Each document rests one thickness above the one before, so the third is raised by three. The
    // same lift at both ends keeps the slide parallel to the line between the two references.
    const platform::Vec3 lift(0, static_cast<float>(_spawnedDocumentCount) * DOCUMENT_THICKNESS, 0);
    document->transform().SetPosition(from->transform().position() + lift);
    // The paper is held by a Ref and the hub looked up again on arrival, since either may be gone
    // when the move ends; then nothing is raised.
    platform::Ref<Document> paper = document->GetComponent<Document>();
    platform::Move(document->transform(), to->transform().position() + lift, DOCUMENT_MOVEMENT_DURATION)
        .OnComplete([paper] {
            SignDocsEventManager* hub = SignDocsEventManager::Instance();
            if (Document* d = paper.Get(); d && hub) hub->DocumentReachedToTable.Raise(*d);
        });
}

void SignDocsController::OnSignCompleted() {
    // Every document is counted once: nothing past the last one moves the bar or starts over.
    if (!_started || _completedDocumentCount >= _documentCount) return;
    ++_completedDocumentCount;
    // The check above means _documentCount is at least 1 here, so the division is defined. The
    // first of 4 documents sets the bar to 0.25.
    if (SignDocsUIController* ui = _scene.ui.Get())
        ui->UpdateBar(static_cast<float>(_completedDocumentCount) / static_cast<float>(_documentCount));
    if (_completedDocumentCount >= _documentCount) StartRoutine(Complete());
    else SendDocument();
}

// The task completes only after both waits, whether or not there is confetti to play.
platform::Routine SignDocsController::Complete() {
    co_await platform::Wait::Seconds(CONFETTI_DELAY);
    if (platform::ParticleSystem* confetti = _scene.confetti.Get()) confetti->Play();
    co_await platform::Wait::Seconds(COMPLETION_DELAY);
    CompleteTask();
}

}  // namespace desk

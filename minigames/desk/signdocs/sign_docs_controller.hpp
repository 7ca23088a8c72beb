#pragma once
#include "core/flow/task_scene_controller.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class ParticleSystem;
}

namespace desk {

class SignController;
class SignDocsUIController;

// The Sign documents task: documents slide one at a time onto the desk, each is signed on
// the signature pad and the next lands on top of the pile. More documents at higher
// difficulty; no failure, no timer.
class SignDocsController final : public core::TaskSceneController {
public:
    static constexpr const char* HINT = "Sign The Documents";
    static constexpr float DOCUMENT_MOVEMENT_DURATION = 0.8f;
    static constexpr float DOCUMENT_THICKNESS = 0.05f;
    static constexpr double CONFETTI_DELAY = 1.0;
    static constexpr double COMPLETION_DELAY = 1.0;

    // Scene data.
    struct SceneData {
        platform::Ref<SignController> signController;
        platform::Ref<SignDocsUIController> ui;
        platform::Ref<platform::GameObject> docSpawnPositionReference;
        platform::Ref<platform::GameObject> docTablePositionReference;
        platform::Ref<platform::ParticleSystem> confetti;
    };
    explicit SignDocsController(SceneData data) : _scene(std::move(data)) {}

    // Documents for a difficulty value: 2 at 0.25, 3 at 0.5 and 0.75.
    static int DocumentCountFor(float difficulty);

    int documentCount() const { return _documentCount; }
    int spawnedDocumentCount() const { return _spawnedDocumentCount; }
    int completedDocumentCount() const { return _completedDocumentCount; }

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    void SendDocument();
    void OnSignCompleted();
    platform::Routine Complete();

    SceneData _scene;
    int _spawnedDocumentCount = 0;
    int _completedDocumentCount = 0;
    int _documentCount = 0;
    bool _started = false;
};

}  // namespace desk

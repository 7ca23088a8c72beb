#pragma once
#include <memory>
#include <vector>

#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class Sprite;
class SpriteRenderer;
}  // namespace platform

namespace desk {

class Document;
class Drawable;

// What every scene's sign controller does: idle until its scene's hub says a paper is ready,
// then it shows the pad with a random sample signature to trace and hands the touches to the
// canvas, and when the signature is complete it puts a copy on the paper, wipes the canvas
// and hides the pad, ready for the next paper. Each scene derives it through
// HubSignController, which names the hub it listens to and the event that opens the pad.
class SignControllerBase : public platform::Component {
public:
    struct SceneData {
        // The pad (canvas and sample), shown only while a signature is awaited.
        platform::Ref<platform::GameObject> signArea;
        platform::Ref<Drawable> drawable;
        // Shows the sample to trace.
        platform::Ref<platform::SpriteRenderer> signTemplate;
        std::vector<std::shared_ptr<const platform::Sprite>> signTemplates;
    };
    void SetSceneData(SceneData data);

    // Subscribes to the scene's hub; called once when the scene's task begins.
    void Init();

    // The opening event: the paper to sign is ready.
    void OnPaperReady(Document& paper);
    void OnSignCompleted();
    void OnStroke(platform::Vec2 position);
    void OnStrokeEnded(platform::Vec2 position);

    // Pad shown and touches heard.
    bool isOpen() const { return _touchBegan.Active(); }
    Document* currentPaper() const;
    // The sample shown, or -1 before the first opening.
    int templateIndex() const { return _templateIndex; }

protected:
    // Adds the opening event and SignCompleted of the scene's hub; false when there is no hub.
    virtual bool SubscribeHub(platform::Subscriptions& subscriptions) = 0;
    // What this scene's controller also does in Init.
    virtual void OnInit() {}
    void OnDestroy() override;

private:
    void StopListeningToTouches();

    SceneData _scene;
    platform::Ref<Document> _currentPaper;
    int _templateIndex = -1;
    platform::Subscriptions _hubSubscriptions;
    platform::Subscription _touchBegan;
    platform::Subscription _touchMoved;
    platform::Subscription _touchEnded;
};

}  // namespace desk

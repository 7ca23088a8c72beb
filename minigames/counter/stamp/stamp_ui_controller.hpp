#pragma once
#include "minigames/counter/kit/customer_icon_bar.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/sequence.hpp"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace counter {

class Customer;

// The Stamp scene's own interface: the customer icons, the oops sign after a wrong decision
// and, in the tutorial round, the overlay that shows which way to swipe.
class StampUIController final : public platform::Component {
public:
    static constexpr const char* TRIGGER_TUTORIAL_APPROVE = "Approve";
    static constexpr const char* TRIGGER_TUTORIAL_REJECT = "Reject";
    static constexpr int TUTORIAL_SHOWN_FOR = 2;
    static constexpr float OOPS_SCALE_DURATION = 0.5f;
    static constexpr float OOPS_FADE_DURATION = 0.4f;
    static constexpr float OOPS_RESET_DURATION = 0.01f;

    // Scene data.
    struct SceneData {
        platform::Ref<platform::GameObject> customerBar;
        std::string customerIconPrefab;
        float iconSpacing = 0;
        platform::Ref<platform::Text> oopsSign;
        platform::Ref<platform::GameObject> tutorial;
        platform::Ref<platform::Animator> tutorialAnimator;
    };
    void SetSceneData(SceneData data);

    bool isTutorialRound = false;

    void Init(bool tutorialRound);
    void OnCustomerSpawned();
    void OnCustomerReachedToCounter(Customer& customer);
    void OnCustomerServed(bool isSuccessful);
    void OnTutorialWrongDecision();
    void ShowTutorial(Customer& customer);
    void ShowOopsSign();

    const CustomerIconBar& iconBar() const { return _iconBar; }
    int oopsShown() const { return _oopsShown; }

private:
    SceneData _scene;
    CustomerIconBar _iconBar;
    platform::Sequence _oopsSequence;
    int _oopsShown = 0;
    platform::Subscriptions _subscriptions;
};

}  // namespace counter

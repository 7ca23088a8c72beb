#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"

namespace core {

// Scene data on a task scene's own hint (a pointing hand, a line of text): the hint steps
// aside while the game-end page or a failure page lies over the scene, so nothing of the
// scene's talks through them, and comes back when a failure page closes.
class SceneHint final : public platform::Component {
public:
    bool covered() const { return _covered; }

protected:
    void Awake() override;

private:
    void Cover(bool comeBackLater);
    void Uncover();

    bool _covered = false;
    bool _wasShown = false;
    platform::Subscriptions _hub;
};

}  // namespace core

#pragma once
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class Animator;
}

namespace puzzle {

class MoneyBulkController;
class MoneyGunController;

// The player character: throws single notes from its hand, grabs the money gun (an animation
// whose end hands it the gun), and puts it away again. Its animator runs only while one of
// those two animations plays. Grabbing is possible only with the notes in hand, putting away
// only with the gun, and nothing at all once stopped, so a gun phase starts once however
// often it is asked for.
class LetItRainPlayerController final : public platform::Component {
public:
    static constexpr const char* TRIGGER_GRAB_GUN = "GrabGun";
    static constexpr const char* TRIGGER_THROW_GUN = "ThrowGun";
    // Named events at the ends of the two animations.
    static constexpr const char* GRAB_GUN_COMPLETED = "OnGrabGunAnimationCompleted";
    static constexpr const char* THROW_GUN_COMPLETED = "OnThrowGunAnimationCompleted";
    // Curves of those animations: how big the gun and the notes in hand are.
    static constexpr const char* GUN_SCALE_CURVE = "gunScale";
    static constexpr const char* BULK_SCALE_CURVE = "bulkScale";

    enum class State { Waiting, ThrowingNotes, GrabbingGun, Firing, PuttingGunAway, Stopped };

    struct SceneData {
        platform::Ref<MoneyBulkController> moneyBulk;
        platform::Ref<MoneyGunController> moneyGun;
        // Shown and hidden by the animations' curves.
        platform::Ref<platform::GameObject> bulkModel;
        platform::Ref<platform::GameObject> gunModel;
    };
    explicit LetItRainPlayerController(SceneData data) : _scene(std::move(data)) {}

    void Init();
    // True when the gun is being grabbed; false (with a log line) when the player is not
    // throwing notes, e.g. already holding the gun.
    bool ActivateMoneyGun();
    bool ActivateMoneyBulk();
    void Stop();

    // Animation hooks.
    void OnGrabGunAnimationCompleted();
    void OnThrowGunAnimationCompleted();

    State state() const { return _state; }
    platform::Animator* animator() const;

protected:
    void OnDestroy() override;

private:
    void SwitchAnimator(bool on);
    void ThrowNotes();

    SceneData _scene;
    platform::Ref<platform::Animator> _animator;
    State _state = State::Waiting;
    platform::Subscriptions _animationHooks;
};

}  // namespace puzzle

#pragma once
#include <memory>
#include <string_view>

#include "minigames/counter/kit/customer_data.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class Animator;
class AnimatorController;
}  // namespace platform

namespace counter {

// A car with its driver: it waits at the spawn point, drives up to the window, and drives
// off to the exit once served, where it stays.
class DriveThruCustomer final : public platform::Component {
public:
    static constexpr platform::Vec3 COUNTER_POSITION{0.12f, 0.216f, 21.11f};
    static constexpr platform::Vec3 EXIT_POSITION{8.379f, 0.216f, 21.11f};
    static constexpr float MOVE_TO_COUNTER_DURATION = 1.5f;
    static constexpr float MOVE_TO_EXIT_DURATION = 1.0f;
    static constexpr const char* TRIGGER_IDLE = "Idle";
    static constexpr const char* TRIGGER_DRIVING = "Driving";

    // Template data: the car's body, where the driver sits, and the driver's animations.
    void SetCarParent(platform::Transform& carParent) { _carParent = &carParent.gameObject(); }
    void SetSkinParent(platform::Transform& skinParent) { _skinParent = &skinParent.gameObject(); }
    void SetAnimatorController(std::shared_ptr<const platform::AnimatorController> controller) {
        _driveThruAnimatorController = std::move(controller);
    }

    // A withdrawal's data, and the driver's skin.
    void Init(std::string_view skinTemplate);
    void SetSkin(std::string_view skinTemplate);
    void MoveToCounter();
    void MoveToExit();

    std::shared_ptr<CustomerData> Data;
    platform::Animator* animator() const;
    platform::Transform* skinParent() const;

private:
    void Trigger(const char* trigger);

    platform::Ref<platform::GameObject> _carParent;
    platform::Ref<platform::GameObject> _skinParent;
    std::shared_ptr<const platform::AnimatorController> _driveThruAnimatorController;
    platform::Ref<platform::Animator> _animator;
};

}  // namespace counter

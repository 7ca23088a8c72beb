#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "minigames/counter/kit/customer_animation_state.hpp"
#include "minigames/counter/kit/customer_data.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class Animator;
class AnimatorController;
class Camera;
}  // namespace platform

namespace counter {

// A customer who walks up to the counter, is served and walks out. This kind is the one of
// the hall games with a line of waiting customers; it has its photo taken when it enters the
// scene and, as a depositor, holds a stack of bills. WithdrawCustomer and DepositCustomer
// change where it stands and how it meets the counter.
class Customer : public platform::Component {
public:
    static constexpr platform::Vec3 COUNTER_POSITION{-5.0f, 0.0f, 33.9f};
    static constexpr platform::Vec3 EXIT_POSITION{23.0f, 0.0f, 35.0f};
    static constexpr platform::Vec3 EXIT_POSITION_APPROVED{-33.0f, 0.0f, 35.0f};
    static constexpr platform::Vec3 NEXT_SLOT_STEP{0.0f, 0.0f, 10.0f};
    static constexpr float WALK_DURATION = 1.0f;
    static constexpr float TURN_DURATION = 0.2f;
    static constexpr const char* GRAB_BONE_NAME = "Index.3.L";
    static constexpr platform::Vec3 GRAB_LOCAL_POSITION{0.0f, 0.0f, -0.025f};
    static constexpr int DEPOSIT_BILL_COUNT = 50;
    static constexpr const char* BILLS_OBJECT_NAME = "Bills";

    // Scene data of the template.
    void SetSkinParent(platform::Transform& skinParent);
    void SetAnimatorController(std::shared_ptr<const platform::AnimatorController> controller);
    // The camera that takes the ID photo, and the size of the picture it renders into.
    void SetPhotoCam(platform::Camera& camera, int width, int height);

    // The request; shared with the queue and the user interface.
    std::shared_ptr<CustomerData> data;
    CustomerData& Data() const;
    // The object holding the bills in a depositor's hand.
    platform::Ref<platform::GameObject> billsParent;

    virtual void Init(std::shared_ptr<CustomerData> customerData);
    // A skin template under the skin parent; its animator gets this kind's controller.
    void SetSkin(std::string_view skinTemplate);

    // Turn towards the target, then walk there at constant speed.
    void Move(platform::Vec3 target, float duration, std::function<void()> callback = {});
    void MoveToCounter();
    void MoveToExit();
    // Approved customers leave by one side, rejected ones by the other.
    void MoveToExit(bool stamp);
    void MoveToNextSlot();
    void SetAnimationState(CustomerAnimationState state);
    void Grab(platform::Transform& objectToBeGrabbed);
    std::shared_ptr<PhotoTexture> CapturePhoto();
    void Destory();

    platform::Animator* animator() const;
    platform::Transform* skinParent() const;
    platform::Transform* grabReferenceBone() const;
    bool walking() const { return _walking; }

protected:
    void Start() override;

    virtual platform::Vec3 CounterPosition() const { return COUNTER_POSITION; }
    virtual platform::Vec3 ExitPosition() const { return EXIT_POSITION; }
    // Photo, hand bone and, for a depositor, the stack of bills.
    virtual void StartUp();
    // Called once the turn before a walk has ended.
    virtual void OnWalkTurnFinished();
    // This kind answers the walk's callback first, then stands idle.
    virtual void OnWalkFinished(const std::function<void()>& callback);
    virtual void OnReachedCounter();
    virtual void OnReachedExit();
    // The turn that ends at `rotation`, then `then` (may be empty).
    void Turn(const platform::Quat& rotation, std::function<void()> then);

private:
    void GiveBills();

    platform::Ref<platform::GameObject> _skinParent;
    std::shared_ptr<const platform::AnimatorController> _animatorController;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Camera> _photoCam;
    int _photoWidth = 0;
    int _photoHeight = 0;
    platform::Ref<platform::GameObject> _grabReferenceBone;
    bool _walking = false;
};

}  // namespace counter

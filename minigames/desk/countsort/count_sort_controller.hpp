#pragma once
#include <vector>

#include "core/flow/task_scene_controller.hpp"
#include "platform/object/object.hpp"
#include "platform/routine/routine.hpp"

namespace platform {
class ParticleSystem;
}

namespace desk {

class CountSortCashier;
class CountSortCountingMachine;
class CountSortDeskController;

// The Count sort task: three stacks of $10 bills of different sizes are counted out on the
// machine, one per press of its button, and each banded stack is dropped on the drawer slot
// showing its total. There is no failure and no timer; the task is won with the third stack in.
class CountSortController final : public core::TaskSceneController {
public:
    static constexpr const char* HINT = "Deposit The Cash";
    static constexpr int MIN_BILL_AMOUNT = 30;   // inclusive
    static constexpr int MAX_BILL_AMOUNT = 100;  // exclusive
    static constexpr int STACK_COUNT = 3;
    static constexpr double COMPLETION_DELAY = 1.0;

    // Scene data: the scene's controllers, made before this one, and the closing confetti.
    struct SceneData {
        platform::Ref<CountSortCashier> cashier;
        platform::Ref<CountSortDeskController> desk;
        platform::Ref<CountSortCountingMachine> machine;
        platform::Ref<platform::ParticleSystem> confetti;
    };
    explicit CountSortController(SceneData data) : _scene(std::move(data)) {}

    void OnCountButtonPressed();
    void OnStackSorted();

    // The stack sizes in bills, in counting order.
    const std::vector<int>& stacks() const { return _stacks; }
    int totalBillAmount() const { return _totalBillAmount; }
    int stackIndex() const { return _stackIndex; }
    int sortedStackCount() const { return _sortedStackCount; }

protected:
    void OnAwake() override;
    void OnStartButtonPressed() override;

private:
    void DrawStacks();
    platform::Routine Complete();

    SceneData _scene;
    std::vector<int> _stacks;
    int _totalBillAmount = 0;
    int _stackIndex = 0;
    int _sortedStackCount = 0;
    bool _started = false;
    bool _completing = false;
};

}  // namespace desk

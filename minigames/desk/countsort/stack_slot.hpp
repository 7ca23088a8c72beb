#pragma once
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class Visual;
}

namespace desk {

// A compartment of the Count sort drawer, on the "CurrencySlot" layer. Labelled, it takes the
// stack whose size it shows: its label is the stack's dollars, after a printed "$".
class StackSlot final : public platform::Component {
public:
    struct SceneData {
        platform::Ref<platform::Visual> textAmount;
        // The "$" printed before the total; shown once the slot is labelled.
        platform::Ref<platform::GameObject> dollarSign;
    };
    void SetSceneData(SceneData data);

    // Labels the slot for a stack of `amount` $10 bills.
    void Init(int amount);
    // The stack size it takes, in bills; 0 for a slot left unlabelled.
    int Amount() const { return _amount; }

private:
    SceneData _scene;
    int _amount = 0;
};

}  // namespace desk

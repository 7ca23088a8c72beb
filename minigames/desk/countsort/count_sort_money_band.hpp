#pragma once
#include <string>

#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace platform {
class Visual;
}

namespace desk {

// The paper band round a counted stack: printed with the stack's dollars on top, its two side
// pieces hanging down the stack and growing to their full length as the band closes.
class CountSortMoneyBand final : public platform::Component {
public:
    static constexpr int BILL_VALUE = 10;
    static constexpr float CLOSE_DURATION = 0.3f;

    struct SceneData {
        platform::Ref<platform::Visual> textAmount;
        platform::Ref<platform::GameObject> bandLeft;
        platform::Ref<platform::GameObject> bandRight;
        // Their height scale grows from the template's value to 1 as the band closes.
        platform::Ref<platform::GameObject> bandLeftParent;
        platform::Ref<platform::GameObject> bandRightParent;
    };
    void SetSceneData(SceneData data);

    // A stack of `amount` $10 bills: "990" for 99, written without a sign.
    static std::string DollarsText(int amount);

    // Prints the total and fits the band to a stack of `amount` bills.
    void Init(int amount);
    void PlayCloseAnimation();

private:
    SceneData _scene;
};

}  // namespace desk

#pragma once
#include <string>

#include "minigames/counter/kit/customer_icon_bar.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace counter {

// The Withdraw scene's interface: the bar of customer icons, grey when made, yellow at the
// counter, green once paid out.
class WithdrawUIController final : public platform::Component {
public:
    // Scene data.
    struct SceneData {
        platform::Ref<platform::GameObject> customerBar;
        std::string customerIconPrefab;
        float iconSpacing = 0;
    };
    void SetSceneData(SceneData data);

    void Init();
    void OnCustomerSpawned();
    void OnWithdrawCustomerReachedToCounter();
    void OnCustomerServed(bool success);

    const CustomerIconBar& iconBar() const { return _iconBar; }

private:
    SceneData _scene;
    CustomerIconBar _iconBar;
    platform::Subscriptions _subscriptions;
};

}  // namespace counter

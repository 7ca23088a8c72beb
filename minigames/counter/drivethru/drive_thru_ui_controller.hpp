#pragma once
#include <string>

#include "minigames/counter/kit/customer_icon_bar.hpp"
#include "platform/event/subscription.hpp"
#include "platform/object/component.hpp"
#include "platform/object/game_object.hpp"

namespace counter {

// The Drive-thru scene's interface: the bar of customer icons, grey for a waiting car,
// yellow for the car at the window, green once it has been paid.
class DriveThruUIController final : public platform::Component {
public:
    // Scene data.
    struct SceneData {
        platform::Ref<platform::GameObject> customerBar;
        std::string customerIconPrefab;
        float iconSpacing = 0;
    };
    void SetSceneData(SceneData data);

    void Init();
    void OnCustomerSpawned() { _iconBar.OnCustomerSpawned(); }
    void OnCustomerReachedToCounter() { _iconBar.OnCustomerReachedToCounter(); }
    void OnCustomerServed() { _iconBar.OnCustomerServed(true); }

    const CustomerIconBar& iconBar() const { return _iconBar; }

private:
    SceneData _scene;
    CustomerIconBar _iconBar;
    platform::Subscriptions _subscriptions;
};

}  // namespace counter

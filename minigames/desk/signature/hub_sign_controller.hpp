#pragma once
#include "minigames/desk/signature/document.hpp"
#include "minigames/desk/signature/sign_controller_base.hpp"
#include "platform/event/event.hpp"

namespace desk {

// A scene's sign controller: the shared behaviour on the scene's own hub (a SignSceneHub),
// opened by the hub's event OPENING with the paper to sign. For example
//   class ATMSignController final
//       : public HubSignController<ATMEventManager, &ATMEventManager::ShowCheckAnimationCompleted> {};
template <class Hub, platform::Event<Document&> Hub::*OPENING>
class HubSignController : public SignControllerBase {
protected:
    bool SubscribeHub(platform::Subscriptions& subscriptions) override {
        Hub* hub = Hub::Instance();
        if (!hub) return false;
        subscriptions += (hub->*OPENING).Add([this](Document& paper) { OnPaperReady(paper); });
        subscriptions += hub->SignCompleted.Add([this] { OnSignCompleted(); });
        return true;
    }
};

}  // namespace desk

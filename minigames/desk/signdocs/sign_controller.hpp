#pragma once
#include "minigames/desk/signature/hub_sign_controller.hpp"
#include "minigames/desk/signdocs/sign_docs_event_manager.hpp"

namespace desk {

// Opens the signature pad for each document that reaches the desk. Unlike the other signing
// scenes, it also switches touch input on when it is set up.
class SignController final
    : public HubSignController<SignDocsEventManager, &SignDocsEventManager::DocumentReachedToTable> {
protected:
    void OnInit() override;
};

}  // namespace desk

#pragma once
#include "minigames/desk/signature/document.hpp"
#include "minigames/desk/signature/sign_hub.hpp"
#include "platform/event/event.hpp"

namespace desk {

// The Sign documents scene's hub: its static Instance while the scene is loaded. Its
// SignCompleted (from SignHub) is raised by the signing canvas alone.
class SignDocsEventManager final : public SignSceneHub<SignDocsEventManager> {
public:
    // A document has slid into place on the desk and waits to be signed.
    platform::Event<Document&> DocumentReachedToTable;
};

}  // namespace desk

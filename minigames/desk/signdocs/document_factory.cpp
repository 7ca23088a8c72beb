/*
 * Makes documents from a template found by its resource path, handing out only those that carry a
 * Document component.
 */
#include "minigames/desk/signdocs/document_factory.hpp"

#include <string>

#include "minigames/desk/signature/document.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/resources/resources.hpp"

namespace desk {

DocumentFactory& DocumentFactory::Instance() {
    static DocumentFactory instance;
    return instance;
}

platform::GameObject* DocumentFactory::SpawnDocument() {
    platform::GameObject* document = platform::Resources::Instantiate(DOCUMENT_PREFAB_PATH);
    // A failed Instantiate skips this check, and its null reaches the caller through the last
    // return.
    if (document && !document->GetComponent<Document>()) {
        platform::Log::Error(std::string("the template \"") + DOCUMENT_PREFAB_PATH + "\" carries no document");
        return nullptr;
    }
    return document;
}

}  // namespace desk

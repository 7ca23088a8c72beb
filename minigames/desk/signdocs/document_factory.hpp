#pragma once

namespace platform {
class GameObject;
}

namespace desk {

// Makes the documents of the Sign documents scene from their template.
class DocumentFactory {
public:
    static constexpr const char* DOCUMENT_PREFAB_PATH = "SignDocs/Prefabs/Document";

    // The one instance, made on first use.
    static DocumentFactory& Instance();

    // A new document at the scene's top level, or null (with a log line) when the template
    // is missing or carries no Document.
    platform::GameObject* SpawnDocument();

private:
    DocumentFactory() = default;
};

}  // namespace desk

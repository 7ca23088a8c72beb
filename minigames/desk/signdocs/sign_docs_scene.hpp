#pragma once

namespace platform {
class World;
}

namespace desk {

inline constexpr const char* SIGN_DOCS_SCENE_NAME = "SignDocs";

// Builds the Sign documents scene: the office desk where the documents land, the signature
// pad, the progress bar, the confetti, the hub and the controllers, and registers the
// templates of a document and of a progress dot.
void BuildSignDocsScene(platform::World& world);

}  // namespace desk

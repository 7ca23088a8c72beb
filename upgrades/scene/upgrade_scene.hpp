#pragma once

namespace platform {
class World;
}

namespace upgrades {

inline constexpr const char* UPGRADE_SCENE_NAME = "UpgradeNew";
// The first-visit offer panel's template.
inline constexpr const char* OFFER_PANEL_PATH = "Upgrade/Prefabs/OfferPanel";
// The studio's profile that the offer's follow button opens.
inline constexpr const char* PROFILE_LINK = "https://example.com/bank-studio";

// Builds the upgrade scene: the Lobby, the Vault and the Office with their cameras and
// items, the upgrade burst, the scene's interface and its controllers.
void BuildUpgradeScene(platform::World& world);
// Registers the scene's templates (the offer panel); the scene does it when it loads.
void RegisterUpgradeTemplates();

}  // namespace upgrades

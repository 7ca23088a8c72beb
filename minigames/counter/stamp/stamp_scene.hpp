#pragma once

namespace platform {
class World;
}

namespace counter {

inline constexpr const char* STAMP_SCENE_NAME = "Stamp";

// Builds the Stamp scene's objects: the hall with its line of customers, the counter, the
// cashier's stamp, the ID card and check, the scene's interface and its controllers.
void BuildStampScene(platform::World& world);

}  // namespace counter

#pragma once

namespace platform {
class World;
}

namespace counter {

inline constexpr const char* DRIVE_THRU_SCENE_NAME = "DriveThru";
// The car template and the one material every car body is painted with.
inline constexpr const char* DRIVE_THRU_CAR_PATH = "DriveThru/Prefabs/Car";
inline constexpr const char* DRIVE_THRU_CAR_BODY_MATERIAL = "DriveThruCarBody";

// Builds the Drive-thru scene's objects: the lane with its cars, the bank's window, the
// pneumatic tube and its carrier, the check, the desk with the cash drawer and its screen,
// the interface and the scene's controllers.
void BuildDriveThruScene(platform::World& world);

}  // namespace counter

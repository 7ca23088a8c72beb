#pragma once
#include "platform/object/game_object.hpp"

namespace services {

// Puts the service components on the main scene's services object: remote-configuration
// readiness, analytics, the ad mediation wrapper and the rewarded-video controller.
void AddServices(platform::GameObject& host);

}  // namespace services

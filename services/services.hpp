#pragma once
#include "platform/object/game_object.hpp"
#include "platform/object/world.hpp"
#include "services/local_services.hpp"

namespace services {

// What the application does when it loads, before its first scene: the local services get
// their options, the recorders their folder, and the ad-revenue tracker its subscription.
void InstallLocalServices(platform::World& world, ServiceOptions options = {});

// Puts the service components on the main scene's services object: analytics, remote
// configuration, attribution, the ad mediation wrapper, the rewarded-video controller and
// the review prompt.
void AddServices(platform::GameObject& host);

}  // namespace services

#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/remote/remote_config_server.hpp"

namespace services {

// What stands behind the local services and outlives one launch of the game: the remote
// configuration's server, and what the driver has said the next consent flow and identity
// request do. The driver keeps one for a whole run; a launch without one makes its own.
struct LocalServiceBackend {
    RemoteConfigServer remote;
    // How the next consent flow that has to ask is answered, without showing the dialog.
    std::optional<bool> nextConsentAnswer;
    // The next identity request fails with this message.
    std::optional<std::string> nextIdentityFailure;
};

}  // namespace services

#pragma once
#include <string>

namespace services {

// The attribution account the game reports to. The local service accepts any values; these
// are the ones the game ships with.
struct AttributionSettings {
    std::string devKey = "local-attribution-dev-key";
    std::string appID = "local.bank.game";
};

}  // namespace services

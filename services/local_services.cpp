/*
 * Holds one launch's service options; a backend not configured is created on first use and then
 * kept.
 */
#include "services/local_services.hpp"

namespace services {

void LocalServices::Configure(ServiceOptions options) { _options = std::move(options); }

LocalServiceBackend& LocalServices::backend() {
    if (!_options.backend) _options.backend = std::make_shared<LocalServiceBackend>();
    return *_options.backend;
}

}  // namespace services

#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/object/world.hpp"
#include "services/local_service_backend.hpp"

namespace services {

// How the local services of one launch are set up.
struct ServiceOptions {
    // Kept across relaunches by the driver; null: this launch makes its own.
    std::shared_ptr<LocalServiceBackend> backend;
    // Where the analytics recorders append their files; none: in memory only.
    std::optional<std::filesystem::path> recordsFolder;
    // A person is there to answer the consent dialog (the window).
    bool interactiveConsent = false;
};

// The world's service options, for the local services to read.
class LocalServices final : public platform::WorldSystem {
public:
    static LocalServices& Of(platform::World& world) { return world.System<LocalServices>(); }

    void Configure(ServiceOptions options);
    LocalServiceBackend& backend();
    bool interactiveConsent() const { return _options.interactiveConsent; }
    const ServiceOptions& options() const { return _options; }

private:
    ServiceOptions _options;
};

}  // namespace services

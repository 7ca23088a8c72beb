#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/object/world.hpp"
#include "services/consent/application_identity.hpp"

namespace services {

// The identity package, local: a random application user id, made on the first request of
// an installation and stored, answered a few frames after the request. The driver and
// tests can make the next request fail (LocalServiceBackend::nextIdentityFailure).
class LocalApplicationIdentity final : public platform::WorldSystem, public ApplicationIdentity {
public:
    static constexpr const char* KEY_APPLICATION_USER_ID = "ApplicationUserId";
    static constexpr int ANSWER_FRAMES = 2;

    static LocalApplicationIdentity& Of(platform::World& world) { return world.System<LocalApplicationIdentity>(); }

    void RequestAsync(std::function<void(const OperationResult<std::string>&)> done) override;
    void OnPhase(platform::FramePhase phase, platform::World& world) override;

    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" from two 64-bit draws.
    static std::string FormatUserId(std::uint64_t high, std::uint64_t low);

private:
    struct Pending {
        int framesLeft;
        std::function<void(const OperationResult<std::string>&)> done;
    };
    OperationResult<std::string> Answer(platform::World& world);
    std::string NewUserId();

    std::vector<Pending> _pending;
    std::uint64_t _made = 0;
};

}  // namespace services

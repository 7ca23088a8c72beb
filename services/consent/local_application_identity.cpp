/*
 * Queues requests for an application user id and answers each through its callback in the Late
 * phase of a later frame. RequestAsync fills _pending, OnPhase counts the entries down, and Answer
 * settles the outcome only when a request falls due. A stored id is returned as it is; otherwise
 * one is generated from the game's seed and stored for later requests.
 */
#include "services/consent/local_application_identity.hpp"

#include <cstdio>

#include "platform/prefs/player_prefs.hpp"
#include "platform/random/random.hpp"
#include "platform/random/xoshiro256.hpp"
#include "services/local_services.hpp"

namespace services {

using platform::PlayerPrefs;

void LocalApplicationIdentity::RequestAsync(std::function<void(const OperationResult<std::string>&)> done) {
    _pending.push_back(Pending{ANSWER_FRAMES, std::move(done)});
}

void LocalApplicationIdentity::OnPhase(platform::FramePhase phase, platform::World& world) {
    if (phase != platform::FramePhase::Late || _pending.empty()) return;
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        // With ANSWER_FRAMES at 2, a request queued before this frame's Late phase drops to 1 now
        // and is answered in the next one.
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    // Called after the loop because a callback may call RequestAsync, which would grow _pending
    // and invalidate the iterator.
    for (Pending& p : due) p.done(Answer(world));
}

OperationResult<std::string> LocalApplicationIdentity::Answer(platform::World& world) {
    LocalServiceBackend& backend = LocalServices::Of(world).backend();
    if (backend.nextIdentityFailure) {
        // The message is copied before the reset, and one request uses the failure up: of two due
        // together, the first fails and the second gets the id.
        OperationResult<std::string> failed{false, *backend.nextIdentityFailure, {}};
        backend.nextIdentityFailure.reset();
        return failed;
    }
    std::string id = PlayerPrefs::GetString(KEY_APPLICATION_USER_ID, "");
    if (id.empty()) {
        id = NewUserId();
        PlayerPrefs::SetString(KEY_APPLICATION_USER_ID, id);
    }
    return OperationResult<std::string>{true, {}, id};
}

std::string LocalApplicationIdentity::NewUserId() {
    // A stream of its own, derived from the game's seed: the id is as replayable as the rest
    // of a run, and making it leaves the game's own random sequence where it was.
    platform::Xoshiro256 bits(platform::Random::seed() ^ 0x1d3a7c5e9b2f4680ULL ^ (++_made * 0x9e3779b97f4a7c15ULL));
    // Drawn in its own statement because C++ leaves the evaluation order of arguments open, and
    // swapped halves would change the id for a given seed.
    const std::uint64_t high = bits.Next();
    return FormatUserId(high, bits.Next());
}

std::string LocalApplicationIdentity::FormatUserId(std::uint64_t high, std::uint64_t low) {
    // Version 4 and variant bits, as a random UUID has them.
    high = (high & ~0xF000ULL) | 0x4000ULL;
    // Only the top two bits change, to binary 10: a leading ffff becomes bfff, and 0000 becomes
    // 8000.
    low = (low & ~(0xC000ULL << 48)) | (0x8000ULL << 48);
    // 32 hex digits, 4 hyphens and the terminator take 37 characters.
    char text[40];
    std::snprintf(text, sizeof text, "%08llx-%04llx-%04llx-%04llx-%012llx",
                  static_cast<unsigned long long>(high >> 32), static_cast<unsigned long long>((high >> 16) & 0xFFFF),
                  static_cast<unsigned long long>(high & 0xFFFF), static_cast<unsigned long long>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return text;
}

}  // namespace services

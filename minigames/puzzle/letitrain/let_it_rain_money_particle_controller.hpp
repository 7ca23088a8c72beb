#pragma once
#include <vector>

#include "minigames/puzzle/letitrain/throw_source.hpp"
#include "platform/event/subscription.hpp"
#include "platform/math/math.hpp"
#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace platform {
class ParticleSystem;
struct ParticleHit;
}  // namespace platform

namespace puzzle {

// The rain of notes over the crowd: every thrown note lets particles fall (one for a tapped
// note, ten for a gun note), and wherever one strikes a person or the ground a small note is
// left lying for a few seconds, from the pool of throwable notes.
class LetItRainMoneyParticleController final : public platform::Component {
public:
    static constexpr int PARTICLES_PER_TAPPED_NOTE = 1;
    static constexpr int PARTICLES_PER_GUN_NOTE = 10;
    static constexpr float GROUND_COPY_SCALE = 0.4f;
    static constexpr float GROUND_COPY_SECONDS = 3.0f;
    // Room for the copies of a whole gun phase, so that a busy rain does not reallocate.
    static constexpr std::size_t GROUND_COPY_CAPACITY = 1200;
    // Notes made while the scene loads: as many as the copies, besides the notes in flight and
    // in hand, so that the busiest rain takes every note from the pool.
    static constexpr std::size_t NOTES_PREWARMED = GROUND_COPY_CAPACITY + 100;

    explicit LetItRainMoneyParticleController(platform::Ref<platform::ParticleSystem> particle)
        : _particle(particle) {}

    void Init();
    void OnMoneyThrown(ThrowSource source);
    // A note left where a particle came down.
    void PlaceGroundCopy(const platform::Vec3& point);

    std::size_t groundCopies() const { return _groundCopies.size(); }
    platform::ParticleSystem* particle() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct GroundCopy {
        platform::Ref<platform::GameObject> note;
        float secondsLeft = 0;
    };

    platform::Ref<platform::ParticleSystem> _particle;
    std::vector<GroundCopy> _groundCopies;
    platform::Subscription _moneyThrown;
    platform::Subscriptions _hits;
};

}  // namespace puzzle

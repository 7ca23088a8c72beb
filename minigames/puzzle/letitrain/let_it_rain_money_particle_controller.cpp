/*
 * Turns thrown notes into falling particles, and particle hits into small notes that lie around
 * for a while. Init links the chain: the hub's MoneyThrown makes the particle system emit, and its
 * hit events place a pooled note at the point struck. Update then ages those notes and gives them
 * back to the factory. Awake makes room for all of this beforehand.
 */
#include "minigames/puzzle/letitrain/let_it_rain_money_particle_controller.hpp"

#include "minigames/counter/kit/money_factory.hpp"
#include "minigames/puzzle/letitrain/let_it_rain_event_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/random/random.hpp"
#include "platform/resources/pool.hpp"
#include "platform/time/time.hpp"

namespace puzzle {

void LetItRainMoneyParticleController::Awake() {
    _groundCopies.reserve(GROUND_COPY_CAPACITY);
    if (platform::ParticleSystem* particle = _particle.Get()) particle->Reserve(particle->settings().maxParticles);
    platform::Pools::Get(counter::MoneyFactory::CurrencyPath(counter::CurrencyType::Green)).Prewarm(NOTES_PREWARMED);
}

void LetItRainMoneyParticleController::Init() {
    platform::ParticleSystem* particle = _particle.Get();
    if (!particle) {
        platform::Log::Error("the Let it rain rain has no particle system: no notes fall");
        return;
    }
    particle->Play();
    // Dropped first, so that a second Init does not leave two notes for each hit.
    _hits.Clear();
    _hits += particle->groundHit.Add([this](const platform::ParticleHit& hit) { PlaceGroundCopy(hit.point); });
    _hits += particle->colliderHit.Add([this](const platform::ParticleHit& hit) { PlaceGroundCopy(hit.point); });
    if (LetItRainEventManager* hub = LetItRainEventManager::Instance())
        _moneyThrown = hub->MoneyThrown.Add([this](ThrowSource source) { OnMoneyThrown(source); });
    else
        platform::Log::Error("the Let it rain rain found no scene hub");
}

void LetItRainMoneyParticleController::OnMoneyThrown(ThrowSource source) {
    if (platform::ParticleSystem* particle = _particle.Get())
        particle->Emit(source == ThrowSource::MoneyGun ? PARTICLES_PER_GUN_NOTE : PARTICLES_PER_TAPPED_NOTE);
}

void LetItRainMoneyParticleController::PlaceGroundCopy(const platform::Vec3& point) {
    platform::Transform* note = counter::MoneyFactory::Instance().CreateThrowableMoney();
    // When the factory has no note to give, this hit simply leaves nothing behind.
    if (!note) return;
    note->SetPosition(point);
    note->SetLocalScale({GROUND_COPY_SCALE, GROUND_COPY_SCALE, GROUND_COPY_SCALE});
    // A random turn about the vertical axis keeps the notes from all lying the same way.
    note->SetRotation(platform::AngleAxis(platform::Random::Range(0.0f, 360.0f), {0, 1, 0}));
    _groundCopies.push_back({&note->gameObject(), GROUND_COPY_SECONDS});
}

void LetItRainMoneyParticleController::Update() {
    const float dt = platform::Time::deltaTime();
    // Compacts the list in place: kept never runs ahead of i, so no unread entry is overwritten.
    // If the second of three copies expires, the third moves to index 1 and the list shrinks to
    // two, in the same order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _groundCopies.size(); ++i) {
        GroundCopy copy = _groundCopies[i];
        platform::GameObject* note = copy.note.Get();
        // A note already gone or switched off elsewhere just leaves the list; calling Destroy on
        // it here would give it back a second time.
        if (!note || !note->activeSelf()) continue;
        copy.secondsLeft -= dt;
        if (copy.secondsLeft <= 0) counter::MoneyFactory::Instance().Destroy(note);
        else _groundCopies[kept++] = copy;
    }
    _groundCopies.resize(kept);
}

void LetItRainMoneyParticleController::OnDestroy() {
    // The callbacks hold a plain this, so they must be gone before the component is.
    _moneyThrown.Reset();
    _hits.Clear();
}

}  // namespace puzzle

namespace puzzle {
platform::ParticleSystem* LetItRainMoneyParticleController::particle() const { return _particle.Get(); }
}  // namespace puzzle

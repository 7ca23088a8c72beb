/*
 * Runs the consent scene through one or more launches and notes when consent is verified and when
 * the main scene appears. Launch builds a new world with local services, registers both scenes and
 * asks for the first one, and Step then moves it on frame by frame. The preference store and the
 * service backend belong to the fixture, so they carry over between launches, while the recorded
 * results start afresh.
 */
#pragma once
// The build's first scene on its own, with a bare "Main" behind it, on a store that outlives
// a launch so that a second launch sees what the first stored.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/flow/main_scene.hpp"
#include "platform/edges/edges.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/prefs/player_prefs.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/random/random.hpp"
#include "services/consent/first_scene.hpp"
#include "services/consent/gdpr_consent_manager.hpp"
#include "services/services.hpp"

namespace consenttest {

inline constexpr double FRAME = 1.0 / 60.0;

class ConsentTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        platform::Edges::Reset();
        platform::PlayerPrefs::Use(&store);
        platform::Random::Seed(3);
        backend = std::make_shared<services::LocalServiceBackend>();
    }
    void TearDown() override {
        // The world is destroyed while PlayerPrefs still points at the store, so anything read or
        // written on the way out has one to use.
        world.reset();
        platform::PlayerPrefs::Use(nullptr);
        platform::Log::SetEcho(true);
    }

    // A new launch on the same store; nothing has run yet.
    void Launch(bool interactive = false) {
        // The previous launch ends completely before the next begins, and its results are cleared
        // so that they can't be taken for the new one's.
        world.reset();
        verified.clear();
        mainLoadedAt.reset();
        world = std::make_unique<platform::World>();
        services::InstallLocalServices(*world, {backend, std::nullopt, interactive});
        // The main scene holds just a marker object, enough for a test to see that it was reached
        // without running the game.
        world->scenes().Register(core::MAIN_SCENE, [](platform::World& w) { w.CreateObject("MainMarker"); });
        services::RegisterFirstScene(world->scenes());
        world->scenes().LoadScene(services::FIRST_SCENE);
        // The event is static and outlives each world, so the fixture holds the subscription and
        // replaces it at every launch. It is in place before the first frame, so a verification in
        // that frame is recorded too.
        _verified = services::GDPRConsentManager::OnGDPRConsentVerified.Add(
            [this](const services::ConsentInfo& info) { verified.push_back({info, world->time().time}); });
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world->Step(FRAME);
            // Keeps the time of the first frame that ended in the main scene; later frames leave
            // it alone.
            if (!mainLoadedAt && mainLoaded()) mainLoadedAt = world->time().time;
        }
    }
    // Adding a half before the cut rounds to the nearest frame, so 0.1 s is 6 frames even if the
    // division lands just below.
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds / FRAME + 0.5)); }
    bool mainLoaded() const { return world->scenes().activeSceneName() == core::MAIN_SCENE; }
    services::GDPRConsentManager& manager() { return *services::GDPRConsentManager::Instance(); }
    // Null means either that no such object exists or that it has no button, so a test can also
    // use this to check that a button is absent.
    platform::Button* Button(const char* name) {
        platform::GameObject* g = world->Find(name);
        return g ? g->GetComponent<platform::Button>() : nullptr;
    }
    // Counts from the last clearing of the log in SetUp, so errors of earlier launches in the same
    // test are included.
    std::size_t ErrorLines() const {
        std::size_t n = 0;
        for (const auto& line : platform::Log::Lines()) n += line.level == platform::Log::Level::Error;
        return n;
    }

    struct Verified {
        services::ConsentInfo info;
        double time;
    };
    platform::PreferenceStore store;
    std::shared_ptr<services::LocalServiceBackend> backend;
    std::unique_ptr<platform::World> world;
    std::vector<Verified> verified;
    std::optional<double> mainLoadedAt;

private:
    // Declared last and therefore destroyed first, before the list its callback writes to.
    platform::Subscription _verified;
};

}  // namespace consenttest

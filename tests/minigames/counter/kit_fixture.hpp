/*
 * Steps a world by hand in frames of 1/60 second, so kit tests do not wait on real time. SetUp
 * fixes the random seed and registers the templates before it makes the hub.
 */
#pragma once
// A world with the counter kit's templates and a scene hub, for the kit's own tests.
#include <gtest/gtest.h>

#include <functional>

#include "minigames/counter/kit/bank_event_manager.hpp"
#include "minigames/counter/kit/counter_templates.hpp"
#include "platform/log/log.hpp"
#include "platform/object/world.hpp"
#include "platform/random/random.hpp"

namespace kittest {

inline constexpr double FRAME = 1.0 / 60.0;

class KitTest : public ::testing::Test {
protected:
    platform::World world;
    counter::BankEventManager* hub = nullptr;

    void SetUp() override {
        platform::Log::Clear();
        platform::Log::SetEcho(false);
        platform::Random::Seed(21);
        counter::CounterTemplates::Register();
        hub = &world.CreateObject("BankEventManager").AddComponent<counter::BankEventManager>();
    }
    void TearDown() override { platform::Log::SetEcho(true); }
    void Frame() { world.Step(FRAME); }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so 0.1 s gives 6 frames even if the division
        // lands just under 6.
        for (int i = 0, n = static_cast<int>(s / FRAME + 0.5); i < n; ++i) Frame();
    }
    // The condition is tested before each frame and once more after the last, so one met by the
    // final step still counts.
    bool RunUntil(const std::function<bool()>& done, double limit = 10) {
        for (int i = 0, n = static_cast<int>(limit / FRAME); i < n; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
};

}  // namespace kittest

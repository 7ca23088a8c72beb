/*
 * Checks that a play-through is a pure function of its seed and touches. Play builds a fresh
 * world, leads one finger through a fixed path and returns the coin poses, which the test compares
 * exactly between runs.
 */
#include <cmath>
#include <vector>

#include "coinsort_fixture.hpp"

using namespace coinsorttest;

namespace {

// The bowl of three slots played from a seed: the tube held at once and led round for ten
// seconds. Every coin's pose afterwards, as numbers.
std::vector<float> Play(std::uint64_t seed) {
    // Preferences outlive a world, so they are reset before each run; stored index 0 makes the
    // scene load bowl 1.
    platform::PlayerPrefs::Use(nullptr);
    platform::PlayerPrefs::DeleteAll();
    platform::PlayerPrefs::SetInt(puzzle::CoinSortController::KEY_LAST_BOWL_INDEX, 0);
    platform::Random::Seed(seed);
    platform::World world;
    platform::ScriptedTouchSource fingers;
    world.System<platform::InputSystem>().SetSource(&fingers);
    world.System<platform::UiEventSystem>();
    world.CreateObject("Persistent").AddComponent<core::InputController>();
    puzzle::BuildCoinSortScene(world);
    world.Step(FRAME);
    core::EventManager::Instance().StartButtonPressed.Raise();
    const platform::Vec2 hold = world.Find("holdArea")->GetComponent<platform::RectTransform>()->ScreenCenter();
    fingers.Down(0, hold);
    world.Step(FRAME);
    for (int i = 1; i < 600; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 200.0f;
        // The path starts at the hold point without a jump and takes 200 steps a turn; at i = 100
        // the offset is about (-400, 0).
        fingers.Move(0, hold + platform::Vec2(std::cos(a) - 1, std::sin(a)) * 200.0f);
        world.Step(FRAME);
    }
    std::vector<float> poses;
    for (puzzle::CollectibleObject* coin : world.FindObjectsOfType<puzzle::CollectibleObject>()) {
        const platform::Vec3 p = coin->transform().position();
        const platform::Quat q = coin->transform().rotation();
        poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return poses;
}

TEST(CoinSortReplay, TheSameSeedAndTouchesGiveTheSameCoinsAfter600Steps) {
    const std::vector<float> first = Play(77);
    // Seven numbers a coin: three of position, four of rotation.
    ASSERT_EQ(first.size(), 204u * 7u);
    EXPECT_EQ(Play(77), first);  // bit for bit
    // Another seed must differ, or the equality above would prove nothing.
    EXPECT_NE(Play(78), first);
}

}  // namespace

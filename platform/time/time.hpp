#pragma once
#include <cstdint>

namespace platform {

struct TimeState {
    double deltaTime = 0;          // game time of this frame (unscaled × timeScale)
    double unscaledDeltaTime = 0;  // real frame time
    double time = 0;               // game time since start
    double unscaledTime = 0;
    double timeScale = 1;
    std::uint64_t frameCount = 0;
    int targetFrameRate = 60;
};

// Read-only view of the current world's clock, for game code (Time::deltaTime()).
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace platform

#pragma once
// The game clock: runs from launch across scenes; a frame's step is clamped to a third of a second.

namespace engine {

struct Clock {
    static constexpr double kMaxStep = 1.0 / 3.0;
    static constexpr double kFixedStep = 0.02;

    double time = 0;          // scaled game time
    double unscaledTime = 0;  // real time the game has run
    float deltaTime = 0;      // scaled, of this frame (the fixed step inside physics steps)
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double fixedTime = 0;
    long frame = 0;
    bool inFixedStep = false;
};

}  // namespace engine

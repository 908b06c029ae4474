#pragma once
// The visible world area of the 2D camera.

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

namespace utilities {

/// Half and full sizes of the world area the main 2D camera shows. The camera's half-height is taken once, on
/// first use; until the drawing module hands in its sources the screen is 1920 x 1080 with no main camera.
class ScreenBoundsManager {
public:
    /// The half-height used when there is no main camera (a 2D camera is 11.52 units high).
    static constexpr float kDefaultOrthographicSize = 5.76f;

    /// `screenSize` gives the screen in pixels; `mainCameraSize` the main camera's orthographic half-height, or
    /// none without a main camera. Forgets the half-height taken so far.
    static void Configure(std::function<glm::vec2()> screenSize, std::function<std::optional<float>()> mainCameraSize);

    static float CameraOrthographicSize();
    static float GetScreenHalfWidth();
    static float GetScreenHalfHeight();
    static float GetScreenWidth();
    static float GetScreenHeight();
};

}  // namespace utilities

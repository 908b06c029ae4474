#pragma once
// The visible world area of the 2D camera.

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

namespace utilities {

/// Half and full sizes of the world area the main 2D camera shows, for the window's shape now. The camera's
/// half-height is taken once, on first use.
class ScreenBoundsManager {
public:
    /// The half-height used when there is no main camera (a 2D camera is 11.52 units high).
    static constexpr float kDefaultOrthographicSize = 5.76f;

    /// Replaces where the sizes come from: `screenSize` gives the screen in pixels, `mainCameraSize` the main
    /// camera's orthographic half-height or none without one. An empty source is the engine's own: the virtual
    /// screen and the main camera. Forgets the half-height taken so far.
    static void Configure(std::function<glm::vec2()> screenSize, std::function<std::optional<float>()> mainCameraSize);

    static float CameraOrthographicSize();
    static float GetScreenHalfWidth();
    static float GetScreenHalfHeight();
    static float GetScreenWidth();
    static float GetScreenHeight();
};

}  // namespace utilities

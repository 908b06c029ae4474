/*
 * Works out world-space sizes from the camera's half-height and the screen's shape. Both sources
 * and the half-height sit in statics that the getters share: the screen size is asked for at each
 * width call, while the half-height is kept from its first use until Configure clears it.
 */
#include "utilities/ScreenBoundsManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace utilities {
namespace {

std::function<glm::vec2()>& ScreenSource() {
    static std::function<glm::vec2()> source;
    return source;
}
std::function<std::optional<float>()>& CameraSource() {
    static std::function<std::optional<float>()> source;
    return source;
}
std::optional<float>& TakenSize() {
    static std::optional<float> size;
    return size;
}

}  // namespace

void ScreenBoundsManager::Configure(std::function<glm::vec2()> screenSize,
                                    std::function<std::optional<float>()> mainCameraSize) {
    ScreenSource() = std::move(screenSize);
    CameraSource() = std::move(mainCameraSize);
    TakenSize().reset();
}

float ScreenBoundsManager::CameraOrthographicSize() {
    auto& taken = TakenSize();
    // The default is kept as well, so a camera that appears after the first call changes nothing
    // until Configure runs.
    if (!taken) {
        std::optional<float> camera;
        if (CameraSource())
            camera = CameraSource()();
        else if (const engine::Camera* main = engine::Camera::Main())
            camera = main->orthographicSize;
        taken = camera.value_or(kDefaultOrthographicSize);
    }
    return *taken;
}

float ScreenBoundsManager::GetScreenHalfWidth() {
    const glm::vec2 screen =
        ScreenSource() ? ScreenSource()() : glm::vec2(engine::Screen::Width(), engine::Screen::Height());
    // A 1920 by 1080 screen with 5.76 gives about 10.24; a height of zero gives 0 instead of a
    // division by zero.
    return screen.y > 0 ? screen.x / screen.y * CameraOrthographicSize() : 0.f;
}

float ScreenBoundsManager::GetScreenHalfHeight() { return CameraOrthographicSize(); }
float ScreenBoundsManager::GetScreenWidth() { return 2 * GetScreenHalfWidth(); }
float ScreenBoundsManager::GetScreenHeight() { return 2 * CameraOrthographicSize(); }

}  // namespace utilities

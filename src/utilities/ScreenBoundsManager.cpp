#include "utilities/ScreenBoundsManager.h"

namespace utilities {
namespace {

constexpr glm::vec2 kDefaultScreen{1920, 1080};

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
    if (!taken) {
        std::optional<float> camera = CameraSource() ? CameraSource()() : std::nullopt;
        taken = camera.value_or(kDefaultOrthographicSize);
    }
    return *taken;
}

float ScreenBoundsManager::GetScreenHalfWidth() {
    const glm::vec2 screen = ScreenSource() ? ScreenSource()() : kDefaultScreen;
    return screen.y > 0 ? screen.x / screen.y * CameraOrthographicSize() : 0.f;
}

float ScreenBoundsManager::GetScreenHalfHeight() { return CameraOrthographicSize(); }
float ScreenBoundsManager::GetScreenWidth() { return 2 * GetScreenHalfWidth(); }
float ScreenBoundsManager::GetScreenHeight() { return 2 * CameraOrthographicSize(); }

}  // namespace utilities

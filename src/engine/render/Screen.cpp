/*
 * Converts between window pixels and the virtual screen, using one shared window size.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {
glm::ivec2 gWindow{1280, 720};
}

// At least 1 by 1, so a minimised window never causes a division by zero.
void Screen::SetWindowSize(glm::ivec2 pixels) { gWindow = glm::max(pixels, glm::ivec2(1)); }
glm::ivec2 Screen::WindowSize() { return gWindow; }
float Screen::Aspect() { return float(gWindow.x) / float(gWindow.y); }
float Screen::Width() { return kHeight * Aspect(); }

// In a 1280 by 720 window the scale is 1.5, so (640, 180) becomes (960, 810).
glm::vec2 Screen::FromWindow(glm::vec2 p) {
    const float scale = kHeight / float(gWindow.y);
    return {p.x * scale, (float(gWindow.y) - p.y) * scale};
}

glm::vec2 Screen::ToFramebuffer(glm::vec2 v) { return v * (float(gWindow.y) / kHeight); }

}  // namespace engine

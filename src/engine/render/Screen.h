#pragma once
// The virtual screen game code sees: 1080 high, as wide as the window's aspect gives; y up from the bottom left.

#include <glm/glm.hpp>

namespace engine {

struct Screen {
    static constexpr float kHeight = 1080;

    static void SetWindowSize(glm::ivec2 pixels);
    static glm::ivec2 WindowSize();
    static float Width();
    static float Height() { return kHeight; }
    static float Aspect();
    /// Window pixels (top-left origin, as the OS reports them) to virtual pixels (bottom-left origin).
    static glm::vec2 FromWindow(glm::vec2 windowPixels);
    /// Virtual pixels to window pixels (bottom-left origin, for drawing).
    static glm::vec2 ToFramebuffer(glm::vec2 virtualPixels);
};

}  // namespace engine

/*
 * Answers with the rectangle that was set, or else with the window's full size, read anew on each
 * call.
 */
#include "utilities/SafeArea.h"

#include "engine/render/Screen.h"

namespace utilities {

SafeAreaRect SafeArea::Get() {
    if (set_) return *set_;
    const glm::ivec2 window = engine::Screen::WindowSize();
    return {0, 0, float(window.x), float(window.y)};
}

void SafeArea::Set(SafeAreaRect rect) { set_ = rect; }

void SafeArea::Reset() { set_.reset(); }

}  // namespace utilities

#pragma once
// A picture of what the screen shows now, for game code (the photo moment); the running app provides it.

#include <functional>
#include <memory>

#include "engine/render/gfx/Texture.h"

namespace engine {

/// Reads back the screen. Without a source (no drawing, or a test world), there is nothing to read.
class ScreenCapture {
public:
    using Source = std::function<std::shared_ptr<gfx::Texture>()>;
    static void SetSource(Source source);
    /// The screen as an RGBA texture, rows bottom-up; null when it cannot be read.
    static std::shared_ptr<gfx::Texture> Take();
};

}  // namespace engine

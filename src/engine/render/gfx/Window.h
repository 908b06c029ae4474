#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine::gfx {

struct WindowOptions {
    std::string title = "Gilvo Cooking";
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool visible = true;
    bool vsync = true;  // follow the display's refresh where there is one
};

/// The app's one window with its GL ES 3.0 context, current on the calling thread. Only one lives at a time:
/// opening another retires the first one's context for drawing.
class Window {
public:
    /// Null and one clear error text when there is no video device or no GL ES 3 context.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 DrawableSize() const;  // pixels
    bool IsHidden() const;            // minimised or hidden: the loop does not draw then
    /// The refresh rate of the display the window is on; 0 when it reports none.
    int RefreshRate() const;
    /// Whether the swap was set to wait for the display's refresh (it may still not, where there is no display).
    bool SwapFollowsRefresh() const;
    void Swap();
    void* NativeHandle() const;  // the SDL_Window*, for the input module's own .cpp

private:
    struct Native;
    explicit Window(std::unique_ptr<Native> native);
    std::unique_ptr<Native> native_;
};

}  // namespace engine::gfx

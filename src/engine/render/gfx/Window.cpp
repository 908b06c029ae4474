#include "engine/render/gfx/Window.h"

#include "engine/render/gfx/context_gl.h"

#include <SDL.h>

#include <cstring>
#if GILVO_SANITIZE
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine::gfx {
namespace {

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 0;
constexpr int kColorBits = 8;
constexpr int kDepthBits = 24;  // for 3D scenes; 2D drawing leaves the depth test off
constexpr int kStencilBits = 8;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

#if GILVO_SANITIZE
// The GL driver is unloaded when the window closes, and the leak checker at exit then no longer sees the driver's
// globals, so all they held looks leaked, from code it cannot name. Checked builds keep every library that is loaded
// once a context exists, so what the driver keeps is reachable again and a leak report is a leak of ours.
void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                if (void* library = dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
                    dlclose(library);  // the mark stays; this only returns the count the look-up took
            return 0;
        },
        nullptr);
}
#endif

}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    bool vsync = false;

    ~Native() {
        if (context) {
            detail::ContextDestroying();
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
    auto native = std::make_unique<Native>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SetError(error, std::string("no video device: ") + SDL_GetError());
        return nullptr;
    }
    native->videoStarted = true;

    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    native->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
    if (!native->window) {
        SetError(error, std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    native->context = SDL_GL_CreateContext(native->window);
    if (!native->context) {
        SetError(error, std::string("no OpenGL ES 3 context: ") + SDL_GetError());
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(native->window, native->context) != 0) {
        SetError(error, std::string("cannot make the OpenGL ES context current: ") + SDL_GetError());
        return nullptr;
    }
    detail::ContextCreated();
#if GILVO_SANITIZE
    KeepLoadedLibraries();
#endif
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::strncmp(version, "OpenGL ES 3", std::strlen("OpenGL ES 3")) != 0) {
        SetError(error, std::string("no OpenGL ES 3 context: the driver gave ") + (version ? version : "none"));
        return nullptr;
    }
    // Without a display to follow this may fail; the loop then paces itself.
    native->vsync = SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) == 0 && options.vsync;
    return std::unique_ptr<Window>(new Window(std::move(native)));
}

Window::Window(std::unique_ptr<Native> native) : native_(std::move(native)) {}

Window::~Window() = default;

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0, 0};
    SDL_GL_GetDrawableSize(native_->window, &size.x, &size.y);
    return size;
}

bool Window::IsHidden() const {
    return (SDL_GetWindowFlags(native_->window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(native_->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool Window::SwapFollowsRefresh() const { return native_->vsync; }

void Window::Swap() { SDL_GL_SwapWindow(native_->window); }

void* Window::NativeHandle() const { return native_->window; }

}  // namespace engine::gfx

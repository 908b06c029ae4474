#pragma once
// The running engine: window and drawing (or none), sound, content, the world and its frame loop.

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/FramePacer.h"
#include "engine/data/Content.h"
#include "engine/render/gfx/FrameRecord.h"
#include "engine/scene/World.h"

namespace engine {

class Services;

namespace gfx {
class Window;
class Renderer;
class Texture;
}  // namespace gfx

struct RuntimeOptions {
    std::filesystem::path assets;  // the baked assets folder (content/, sprites/, sounds/, fonts/)
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool window = true;              // false: no window until a picture is asked for
    bool draw = true;                // false: no drawing at all (game logic only)
    bool loopbackAudio = false;      // mix into memory, as the test driver hears it
    bool finishFrames = false;       // wait for each frame to be drawn (offscreen, where nothing throttles)
    bool plainFirstPicture = false;  // a window that shows a plain picture at once, while the first scene loads
    std::string firstScene;          // empty: the first of the build list
};

/// The content under a baked assets folder, with every asset kind the engine knows.
std::unique_ptr<Content> OpenContent(const std::filesystem::path& assets);

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();

    /// Opens what the options ask for; false with one clear message when it cannot.
    bool Start(std::string* error);
    /// One frame of `seconds` (clamped by the world); true when it was drawn and shown. `onlyIfChanged`: as the real
    /// loop does, a frame that would show what the screen shows already is not drawn.
    bool Frame(double seconds, bool onlyIfChanged = false);
    /// The frames drawn and shown so far.
    uint64_t FramesShown() const { return framesShown_; }
    /// The real loop: follows the display's refresh under the target rate until the window closes.
    int Run();
    /// One turn of the real loop: window events, a frame of the time since the last (or of `step` seconds when it
    /// is positive), drawn unless the window is hidden, then the wait until the next frame is due.
    void Tick(double step = 0);
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    /// Draws the current state and writes it as a PNG, opening an offscreen surface if there is none.
    bool Shot(const std::filesystem::path& file, std::string* error);
    /// Draws the current state and reads it back as a texture; null when there is no way to draw.
    std::shared_ptr<gfx::Texture> Capture();

    World& GetWorld() { return *world_; }
    Content& GetContent() { return *content_; }
    /// The scene names in build order (the build list), from content/build.yaml.
    const std::vector<std::string>& BuildList() const { return buildList_; }

    /// Told each frame before the world steps (the driver's finger acts here).
    std::function<void()> beforeFrame;

private:
    bool OpenWindow(bool visible, std::string* error);
    /// Draws and shows the frame; false when nothing was shown. `onlyIfChanged`: not when it would show just what
    /// the screen shows already.
    bool Draw(bool onlyIfChanged);
    /// After a scene change: what the new scene did not draw in its first frame is let go of.
    void ReleaseUnused(uint64_t drawnSince);

    RuntimeOptions options_;
    /// Made first and ended last; the order within is written in engine/Services.h.
    std::unique_ptr<Services> services_;
    std::unique_ptr<gfx::Window> window_;
    std::unique_ptr<gfx::Renderer> renderer_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<World> world_;
    std::vector<std::string> buildList_;
    bool quit_ = false;
    bool sceneChanged_ = false;
    bool hidden_ = false;
    // What the screen shows, as the frame that drew it recorded it, while screenCurrent_ (false after a frame that
    // was drawn without recording, or when the window system lost the picture).
    gfx::FrameRecord shown_, next_;
    bool screenCurrent_ = false;
    uint64_t framesShown_ = 0;
    bool sleepAllowed_ = true;
    double lastTick_ = -1;  // when the last turn of the real loop began
    std::optional<FramePacer> pacer_;
};

}  // namespace engine

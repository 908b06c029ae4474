#include "engine/app/Runtime.h"

#include <SDL.h>
#include <yaml-cpp/yaml.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <thread>

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gfx/Png.h"
#include "engine/render/gfx/Renderer.h"
#include "engine/render/gfx/Texture.h"
#include "engine/render/gfx/Window.h"
#include "engine/render3d/Model.h"
#include "engine/render3d/Render3D.h"
#include "engine/scene/Background.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontAsset.h"
#include "engine/video/Film.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Frames a second while the window is hidden or minimised: the world goes on, nothing is drawn.
constexpr double kHiddenRate = 15;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Set by the hang-up a desktop sends at logout; the loop turns it into a quit like closing the window.
volatile std::sig_atomic_t gHangUp = 0;
void OnHangUp(int) { gHangUp = 1; }

// Window events into touches and keys. The mouse is touch 0; fingers are 1 and up.
// `lost`: the window system asks for the picture again (uncovered, shown, restored, resized).
void PumpEvents(bool& hidden, bool& lost) {
    SDL_Event e;
    Input& input = Input::Instance();
    // A quit from outside (the window closed, the end or hang-up signal of a logout) goes the way the app's own
    // quit goes: one more frame runs, in which the usage figures and the quit event are kept.
    if (gHangUp) Application::Quit();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    Screen::SetWindowSize({e.window.data1, e.window.data2});
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    hidden = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    hidden = false;
                    lost = true;
                }
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) lost = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.Press(0, Screen::FromWindow({float(e.button.x), float(e.button.y)}));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.Move(0, Screen::FromWindow({float(e.motion.x), float(e.motion.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.Release(0, Screen::FromWindow({float(e.button.x), float(e.button.y)}));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Touch coordinates come normalised; a finger is never also reported as the mouse.
                const glm::ivec2 size = Screen::WindowSize();
                const glm::vec2 p = Screen::FromWindow({e.tfinger.x * float(size.x), e.tfinger.y * float(size.y)});
                const int id = 1 + int(e.tfinger.fingerId % 1000);
                if (e.type == SDL_FINGERDOWN)
                    input.Press(id, p);
                else if (e.type == SDL_FINGERMOTION)
                    input.Move(id, p);
                else
                    input.Release(id, p);
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.BackKey(true);
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.BackKey(false);
                break;
            default:
                break;
        }
    }
}

std::vector<std::string> ReadBuildList(const std::filesystem::path& contentFolder, std::string* error) {
    std::vector<std::string> list;
    const auto file = contentFolder / "build.yaml";
    try {
        YAML::Node doc = YAML::LoadFile(file.string());
        for (const auto& s : doc["scenes"]) list.push_back(s.as<std::string>());
        // The games' scenes follow, in the order the game catalogue lists them: each game is described once.
        if (const auto catalogue = doc["catalogue"]) {
            const auto games = YAML::LoadFile((contentFolder / (catalogue.as<std::string>() + ".asset.yaml")).string());
            for (const auto& game : games["games"]) {
                if (const auto members = game["members"]; members && members.size() > 0) {
                    for (const auto& m : members) list.push_back(m.as<std::string>());
                } else {
                    list.push_back(game["scene"].as<std::string>());
                }
            }
        }
    } catch (const YAML::Exception& e) {
        *error = "content/build.yaml: " + e.msg;
    }
    return list;
}

}  // namespace

std::unique_ptr<Content> OpenContent(const std::filesystem::path& assets) {
    auto content = std::make_unique<Content>(assets / "content");
    AddSpriteKind(*content, assets.string());
    AddAudioKind(*content, assets.string());
    AddFilmKind(*content, assets.string());
    animation::AddAssetKinds(*content);
    AddFontKind(*content, assets.string());
    render3d::AddAssetKinds(*content);
    return content;
}

namespace {
// Below this the heap serves: a lower one costs a 3D frame its page faults, a higher one leaves holes that keep memory.
constexpr int kMapThreshold = 1024 * 1024;
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), services_(Services::Open()) {
#if defined(__GLIBC__)
    // Pictures, sounds and film frames come and go in blocks of megabytes. Left to itself the allocator raises its
    // threshold for mapping such blocks to the largest one freed, and the next ones are carved out of the heap,
    // where the holes they leave stay the app's: mapped, each goes back to the system when it is freed.
    // Whoever tunes the allocator through its own setting keeps their choice.
    if (!std::getenv("MALLOC_MMAP_THRESHOLD_")) ::mallopt(M_MMAP_THRESHOLD, kMapThreshold);
#endif
}

Runtime::~Runtime() {
    // What a game holds goes first, then what draws it; the engine's services end last, in their own order.
    ScreenCapture::SetSource(nullptr);
    world_.reset();
    content_.reset();
    renderer_.reset();
    window_.reset();
    audio::Device::Instance().Close();
    services_.reset();
}

bool Runtime::OpenWindow(bool visible, std::string* error) {
    gfx::WindowOptions w;
    w.width = options_.size.x;
    w.height = options_.size.y;
    w.fullscreen = options_.fullscreen;
    w.visible = visible;
    window_ = gfx::Window::Create(w, error);
    if (!window_) return false;
    renderer_ = std::make_unique<gfx::Renderer>();
    if (!renderer_->Init(error)) {
        renderer_.reset();
        window_.reset();
        return false;
    }
    Screen::SetWindowSize(window_->DrawableSize());
    return true;
}

bool Runtime::Start(std::string* error) {
    Screen::SetWindowSize(options_.size);
    if (options_.window && options_.draw && !OpenWindow(true, error)) return false;
    if (window_ && options_.plainFirstPicture) {
        // Loading the first scene takes several times as long as opening the window: until it shows, the window
        // shows black rather than whatever lay beneath it.
        renderer_->BeginFrame(window_->DrawableSize(), {0, 0, 0, 1});
        renderer_->EndFrame();
        window_->Swap();
    }

    audio::Device::Instance().Open(options_.loopbackAudio ? audio::DeviceMode::Loopback : audio::DeviceMode::Default);

    const auto contentFolder = options_.assets / "content";
    if (!std::filesystem::is_directory(contentFolder)) {
        *error = "no content at " + contentFolder.string() + " (was the bake run?)";
        return false;
    }
    content_ = OpenContent(options_.assets);

    world_ = std::make_unique<World>();
    InstallStages(*world_);
    world_->AddStage(Stage::Input, [] {
        Input::Instance().BeginFrame();
        PointerSystem::Instance().Process();
    });
    world_->AddStage(Stage::EndOfFrame, [this] { audio::Device::Instance().Update(world_->Time().unscaledDeltaTime); });
    world_->OnSceneLoaded([this](Scene&) { sceneChanged_ = true; });
    // A scene's own templates, pictures, sounds and models go with it, before the next scene's come in; those the
    // next scene (built already) or anything kept across scenes holds stay. A child who visits every game would
    // otherwise keep them all. The templates go first: they hold pictures and models of their own.
    world_->OnSceneUnloaded([this](Scene&) {
        content_->ReleaseUnusedTemplates();
        content_->ReleaseUnused(typeid(Sprite));
        content_->ReleaseUnused(typeid(AudioClip));
        content_->ReleaseUnused(typeid(render3d::Model));
    });
    // The first scene is built once, before it is loaded, so a broken one is reported as one clear message.
    auto built = std::make_shared<std::pair<std::string, std::unique_ptr<Object>>>();
    world_->SetSceneSource([this, built](std::string_view name, std::string* why) -> std::unique_ptr<Object> {
        if (built->second && built->first == name) return std::move(built->second);
        built->second.reset();
        try {
            return content_->BuildScene(name);
        } catch (const ContentError& e) {
            *why = e.what();
            return nullptr;
        }
    });

    // Until a framework takes over the common sounds, buttons click through one kept source.
    Object& sounds = world_->CreateObject("Engine Sounds");
    world_->KeepAcrossScenes(sounds);
    Handle<AudioSource> effects(&sounds.AddComponent<AudioSource>());
    Button::SetSoundPlayer([effects](const std::shared_ptr<const AudioClip>& clip) {
        if (effects && clip) effects->PlayOneShot(clip);
    });

    ScreenCapture::SetSource([this] { return Capture(); });

    buildList_ = ReadBuildList(contentFolder, error);
    Application::buildList = buildList_;
    Application::ClearQuit();
    if (buildList_.empty()) {
        if (error->empty()) *error = "content/build.yaml lists no scenes";
        return false;
    }
    const std::string first = options_.firstScene.empty() ? buildList_.front() : options_.firstScene;
    try {
        *built = {first, content_->BuildScene(first)};
    } catch (const ContentError& e) {
        *error = e.what();
        return false;
    }
    if (!world_->LoadSceneNow(first, LoadMode::Single, error)) return false;
    return true;
}

bool Runtime::Frame(double seconds, bool onlyIfChanged) {
    // What the worker was handed last frame is answered this frame, however fast it is: the same script gives the
    // same run.
    Background::Wait();
    if (beforeFrame) beforeFrame();
    world_->Step(seconds);
    return Draw(onlyIfChanged);
}

bool Runtime::Draw(bool onlyIfChanged) {
    const uint64_t period = gfx::Texture::BeginUsePeriod();
    if (!renderer_ || !window_) {
        if (sceneChanged_) ReleaseUnused(period);  // nothing is drawn: only pictures held for touches go
        return false;
    }
    if (window_->IsHidden()) return false;
    const glm::ivec2 size = window_->DrawableSize();
    if (onlyIfChanged) {
        // Written down first, which costs little next to drawing: the same as what the screen shows is not drawn.
        // Recording still counts the pictures as used, so none that are showing are let go of below.
        RenderSystem::Record(*renderer_, size, next_);
        if (screenCurrent_ && next_ == shown_) {
            if (sceneChanged_) ReleaseUnused(period);
            return false;
        }
    }
    RenderSystem::Draw(*renderer_, size);
    window_->Swap();
    if (options_.finishFrames) renderer_->Finish();
    if (onlyIfChanged) std::swap(shown_, next_);
    screenCurrent_ = onlyIfChanged;
    ++framesShown_;
    if (sceneChanged_) ReleaseUnused(period);
    return true;
}

void Runtime::ReleaseUnused(uint64_t drawnSince) {
    sceneChanged_ = false;
    // Pictures and sounds of earlier scenes come back from their files if they are ever wanted again; held, a
    // child going from game to game would keep every game's pictures.
    const bool freed = gfx::Texture::ReleaseUnusedSince(drawnSince) > 0;
    // Font faces at sizes the new scene does not draw go too: over a long run a child meets every size of text.
    if (FontAsset::ReleaseIdleFaces() > 0 || freed) World::ReturnFreedMemory();
    audio::Device::Instance().ReleaseIdleSounds();
}

int Runtime::Run() {
    struct sigaction hangUp {};
    hangUp.sa_handler = OnHangUp;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, nullptr);
    while (!quit_ && !Application::QuitRequested()) Tick();
    // A picture still being saved is finished before the app ends.
    Background::Wait();
    return 0;
}

void Runtime::Tick(double step) {
    bool lost = false;
    PumpEvents(hidden_, lost);
    if (lost) screenCurrent_ = false;
    const double began = SteadySeconds();
    const double dt = step > 0 ? step : lastTick_ < 0 ? 0 : began - lastTick_;
    lastTick_ = began;
    if (beforeFrame) beforeFrame();
    world_->Step(dt);
    const bool swapped = !hidden_ && Draw(true);
    if (sleepAllowed_ != Application::screenSleepAllowed) {
        sleepAllowed_ = Application::screenSleepAllowed;
        if (sleepAllowed_)
            SDL_EnableScreenSaver();
        else
            SDL_DisableScreenSaver();
    }
    if (!pacer_) pacer_.emplace(window_ ? window_->RefreshRate() : 0, window_ && window_->SwapFollowsRefresh());
    const double ended = SteadySeconds();
    // Hidden, nothing is drawn and the world steps a few times a second.
    const double wait = hidden_ ? 1 / kHiddenRate - (ended - began)
                                : pacer_->After(began, ended, swapped, Application::targetFrameRate);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

std::shared_ptr<gfx::Texture> Runtime::Capture() {
    std::string error;
    if (!renderer_ && !OpenWindow(false, &error)) {
        platform::Warning("cannot capture the screen: {}", error);
        return nullptr;
    }
    // The frame as it will be shown: drawn again now, then read back before anything swaps it away.
    RenderSystem::Draw(*renderer_, window_->DrawableSize());
    glm::ivec2 size;
    auto pixels = renderer_->ReadPixels(size);
    if (size.x <= 0 || size.y <= 0) return nullptr;
    return gfx::Texture::FromPixels(size.x, size.y, std::move(pixels));
}

bool Runtime::Shot(const std::filesystem::path& file, std::string* error) {
    if (!renderer_ && !OpenWindow(false, error)) return false;
    RenderSystem::Draw(*renderer_, window_->DrawableSize());
    glm::ivec2 size;
    auto pixels = renderer_->ReadPixels(size);
    // A picture for whoever drives the app, wherever they ask: not one of the app's own files, which stay in its
    // folders.
    auto bytes = gfx::EncodePng(size, pixels, error);
    if (!bytes) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), std::streamsize(bytes->size()));
    out.close();
    if (!out && error) *error = "cannot write " + file.string();
    return bool(out);
}

}  // namespace engine

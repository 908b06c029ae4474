#include "play/Driver.h"
#include "platform/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "BexaBase/shell/GameCatalogue.h"
#include "BexaBase/shell/NewSelectionSceneHandler.h"
#include "BexaBase/shell/SelectionCatalogue.h"
#include "BexaBase/shell/SubSelectionSceneHandler.h"
#include "Quibbo/Modules/PopUp/TouchBlockHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "Quibbo/PluginManager.h"
#include "app/AppStart.h"
#include "app/Modules.h"
#include "engine/audio/device/Clip.h"
#include "engine/audio/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRect.h"
#include "engine/video/VideoPlayer.h"
#include "platform/AppConfig.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Url.h"
#include "platform/ads/Ads.h"

namespace play {
namespace {

/// CPU seconds of the whole process, every thread's.
double CpuNow() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
}

double WallNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

using Quibbo::Modules::SceneLoadingHandler::LoadingSceneHandler;

bool CurtainShowing() {
    auto loading = LoadingSceneHandler::Instance();
    return loading && loading->IsShowing();
}

bool TouchBlocked() {
    if (!PluginManager::Instance) return false;
    auto* block = PluginManager::Instance->GetObject().GetComponent<Quibbo::TouchBlockHandler>();
    return block && !block->IsTouchEnabled();
}

// A scrolling area is no target of its own: it moves what is on it, and those are the targets.
bool HasTouchHandler(const engine::Object& o) {
    for (const auto& c : o.Components())
        if (c->IsActiveAndEnabled() && !dynamic_cast<const engine::ScrollView*>(c.get()) &&
            !dynamic_cast<const engine::ScrollSnap*>(c.get()) &&
            (dynamic_cast<const engine::PointerDownHandler*>(c.get()) ||
             dynamic_cast<const engine::PointerUpHandler*>(c.get()) ||
             dynamic_cast<const engine::PointerClickHandler*>(c.get()) ||
             dynamic_cast<const engine::DragHandler*>(c.get())))
            return true;
    return false;
}

bool TakesPressesAbove(const engine::Object& o) {
    for (const engine::Object* up = o.Parent(); up; up = up->Parent())
        if (HasTouchHandler(*up)) return true;
    return false;
}

// The object whose 3D collider a ray from the point meets first, as the 3D scenes' own pickers find it.
engine::Object* Under3D(glm::vec2 screen) {
    const auto cameras = engine::Camera::Views3D();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const engine::Ray ray = (*it)->ScreenRay(screen);
        if (auto hit = engine::physics3d::Physics3D::Raycast(ray.origin, ray.direction, (*it)->farClip))
            return &hit.collider->GetObject();
    }
    return nullptr;
}

bool IsInside(const engine::Object* o, const engine::Object* ancestor) {
    for (; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

std::string DriverStats::Json() const {
    nlohmann::json j = {{"game_seconds", gameSeconds},
                        {"wall_seconds", wallSeconds},
                        {"first_picture_seconds", firstPictureSeconds},
                        {"faults", faults},
                        {"frame_ms_p50", frameMsP50},
                        {"frame_ms_p99", frameMsP99},
                        {"frame_ms_max", frameMsMax},
                        {"blocked_seconds_max", blockedSecondsMax},
                        {"peak_mib", peakMiB}};
    return j.dump();
}

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
    if (!options_.print) options_.print = [](const std::string& line) { std::cout << line << '\n' << std::flush; };
}

Driver::~Driver() {
    runtime_.reset();  // the engine's services end with it, the play observer too
    platform::SetUrlRecorder(nullptr);
    platform::ads::SetAdRecorder(nullptr);
    platform::RemoveLogSink(sink_);
    if (!tempDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
}

void Driver::Print(const std::string& kind, const std::string& text) {
    const double t = runtime_ && engine::World::Exists() ? World().Time().unscaledTime : 0;
    options_.print(fmt::format("[{:.2f}] {} {}", t, kind, text));
    seen_.push_back({kind, text});
}

bool Driver::Fail(const std::string& why) {
    failed_ = true;
    Print("error", why);
    return false;
}

double Driver::CpuPercentSinceLast() {
    const double cpu = CpuNow(), wall = WallNow();
    const double share = wall > cpuWallFrom_ ? 100 * (cpu - cpuFrom_) / (wall - cpuWallFrom_) : 0;
    cpuFrom_ = cpu;
    cpuWallFrom_ = wall;
    return share;
}

uint64_t Driver::FramesDrawnSinceLast() {
    const uint64_t shown = runtime_->FramesShown(), since = shown - framesFrom_;
    framesFrom_ = shown;
    return since;
}

bool Driver::Start() {
    wallStart_ = WallNow();
    cpuWallFrom_ = wallStart_;
    cpuFrom_ = CpuNow();
    waitedAtStart_ = engine::VideoPlayer::LockstepSecondsWaited();
    // Unless told otherwise, no display: a real window is asked for with the video driver set.
    if (!options_.window) ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    sink_ = platform::AddLogSink([this](platform::LogKind kind, std::string_view text) {
        Print(std::string(platform::LogKindName(kind)), std::string(text));
    });
    platform::SetUrlRecorder([this](std::string_view url) { Print("url", std::string(url)); });
    // What the ads put on screen: "ad interstitial shown", "ad banner hidden" ...
    platform::ads::SetAdRecorder([this](std::string_view what) { Print("ad", std::string(what)); });
    engine::Random::Instance().Seed(options_.seed);
    // Films give the same pictures for the same steps; in real time they keep to the clock, as in the app.
    engine::VideoPlayer::SetLockstep(!options_.window);

    app::CommonOptions common;
    if (options_.dataDir.empty()) {
        tempDir_ = std::filesystem::temp_directory_path() / fmt::format("gilvo-play-{}-{}", ::getpid(), options_.seed);
        std::filesystem::remove_all(tempDir_);
        std::filesystem::create_directories(tempDir_ / "data");
        common.dataDir = (tempDir_ / "data").string();
    } else {
        common.dataDir = options_.dataDir.string();
    }
    common.configFile = options_.configFile.string();
    common.assetsDir = options_.assets.string();
    std::string error;
    if (!app::PrepareData(common, &error)) return Fail(error);
    // Pictures go to a fresh folder too unless the configuration names one: a run never fills the user's gallery.
    if (!platform::CurrentConfig().galleryDir) {
        if (tempDir_.empty()) {
            tempDir_ =
                std::filesystem::temp_directory_path() / fmt::format("gilvo-play-{}-{}", ::getpid(), options_.seed);
            std::filesystem::remove_all(tempDir_);
        }
        auto config = platform::CurrentConfig();
        config.galleryDir = tempDir_ / "gallery";
        platform::SetCurrentConfig(config);
    }
    app::RegisterModules();

    engine::RuntimeOptions ro;
    ro.assets = options_.assets.empty() ? app::AssetsFolder() : options_.assets;
    ro.size = options_.size;
    ro.draw = options_.draw;
    ro.window = options_.draw;
    ro.loopbackAudio = true;
    ro.finishFrames = !options_.window;
    ro.plainFirstPicture = options_.window;
    runtime_ = std::make_unique<engine::Runtime>(ro);
    engine::audio::Device::Instance().SetPlayObserver(
        [this](const engine::audio::Clip& clip, float) { Print("sound", clip.Name()); });
    if (!runtime_->Start(&error)) return Fail(error);
    World().OnSceneLoaded([this](engine::Scene& s) {
        Print("scene", s.Name());
        loadedThisFrame_ = true;
    });
    if (auto* active = World().ActiveScene()) Print("scene", active->Name());
    return true;
}

void Driver::Step() {
    const double start = WallNow();
    const double waitedBefore = engine::VideoPlayer::LockstepSecondsWaited();
    loadedThisFrame_ = false;
    if (options_.window)
        runtime_->Tick(options_.step);
    else
        runtime_->Frame(options_.step, options_.onlyChangedFrames);
    ++frame_;
    if (trace_) {
        // Hexadecimal floats: the places exactly as computed, so that a last-bit difference shows.
        engine::Random generator = engine::Random::Instance();  // a copy: drawing from it changes nothing
        *trace_ << fmt::format("frame {} {:.4f} random {}\n", frame_, World().Time().unscaledTime,
                               generator.Range(0, 1 << 30));
        std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
            if (!o.ActiveInHierarchy()) return;
            const glm::vec3 p = o.GetTransform().Position();
            *trace_ << fmt::format("  {} {:a} {:a} {:a}\n", o.Path(), p.x, p.y, p.z);
            for (engine::Object* child : o.GetTransform().ChildObjects()) walk(*child);
        };
        auto scenes = World().Scenes();
        scenes.push_back(&World().KeptScene());
        for (engine::Scene* scene : scenes)
            for (auto& root : scene->Roots()) walk(*root);
    }
    // Films wait in lockstep here for their worker's pictures; the app never waits, so neither does the timing.
    const double ms = (WallNow() - start - (engine::VideoPlayer::LockstepSecondsWaited() - waitedBefore)) * 1000;
    if (firstPictureSeconds_ == 0)
        firstPictureSeconds_ = WallNow() - wallStart_ - (engine::VideoPlayer::LockstepSecondsWaited() - waitedAtStart_);
    // A frame that brought a scene in, or drawn with a curtain up, is not one a child waits through.
    const bool counted = !loadedThisFrame_ && !CurtainShowing();
    if (options_.draw && counted && !firstFrameDone_)
        firstFrameDone_ = true;
    else if (options_.draw && counted)
        frameMs_.Add(ms);
    const double now = World().Time().unscaledTime;
    if (!TouchBlocked())
        blockedSince_ = -1;
    else if (blockedSince_ < 0)
        blockedSince_ = now - options_.step;
    if (blockedSince_ >= 0) blockedSecondsMax_ = std::max(blockedSecondsMax_, now - blockedSince_);
}

bool Driver::Trace(const std::filesystem::path& file) {
    trace_.reset();
    if (file.empty()) return true;
    trace_ = std::make_unique<std::ofstream>(file);
    if (!*trace_) {
        trace_.reset();
        return Fail("trace: cannot write " + file.string());
    }
    return true;
}

void Driver::Frames(int n) {
    for (int i = 0; i < n; ++i) Step();
}

void Driver::Wait(double seconds) { Frames(std::max(1, int(seconds / options_.step + 0.5))); }

void Driver::Touched() { seen_.clear(); }

bool Driver::Resolve(const std::string& target, glm::vec2& point, engine::Object** object, std::string* why) {
    if (object) *object = nullptr;
    float fx = 0, fy = 0;
    char comma = 0, extra = 0;
    if (std::sscanf(target.c_str(), "%f%c%f%c", &fx, &comma, &fy, &extra) == 3 && comma == ',') {
        point = {fx * engine::Screen::Width(), (1 - fy) * engine::Screen::Height()};
        return true;
    }
    engine::Object* o = World().Find(target);
    if (!o) {
        *why = "no active object \"" + target + "\"";
        return false;
    }
    if (object) *object = o;
    // The first thing drawn on the object, or else beneath it, gives the point.
    std::optional<glm::vec2> centre;
    for (engine::Component* c : o->GetComponentsInChildren<engine::Component>())
        if (auto* d = dynamic_cast<engine::Drawable*>(c); d && c->Enabled())
            if ((centre = d->ScreenCenter())) break;
    if (!centre) {
        *why = "\"" + target + "\" shows nothing to touch";
        return false;
    }
    point = *centre;
    if (point.x < 0 || point.y < 0 || point.x > engine::Screen::Width() || point.y > engine::Screen::Height()) {
        *why = "\"" + target + "\" is off the screen";
        return false;
    }
    return true;
}

bool Driver::Press(const std::string& target) {
    glm::vec2 p;
    engine::Object* object = nullptr;
    std::string why;
    if (!Resolve(target, p, &object, &why)) return Fail(why);
    if (object) {
        engine::Object* hit = engine::PointerSystem::Instance().Pick(p);
        if (!IsInside(hit, object))
            return Fail("\"" + target + "\" is covered by " + (hit ? "\"" + hit->Path() + "\"" : "nothing there"));
    }
    Touched();
    finger_ = p;
    fingerDown_ = true;
    engine::Input::Instance().Press(0, p);
    Step();
    return true;
}

bool Driver::Release() {
    if (!fingerDown_) return Fail("release: no finger is down");
    Touched();
    engine::Input::Instance().Release(0, finger_);
    fingerDown_ = false;
    Step();
    return true;
}

bool Driver::Tap(const std::string& target) { return Press(target) && Release(); }

bool Driver::Move(const std::string& target, double seconds) {
    if (!fingerDown_) return Fail("move: no finger is down");
    glm::vec2 to;
    std::string why;
    if (!Resolve(target, to, nullptr, &why)) return Fail(why);
    Touched();
    const glm::vec2 from = finger_;
    const int steps = std::max(1, int(seconds / options_.step + 0.5));
    for (int i = 1; i <= steps; ++i) {
        finger_ = from + (to - from) * (float(i) / float(steps));
        engine::Input::Instance().Move(0, finger_);
        Step();
    }
    return true;
}

bool Driver::Drag(const std::string& from, const std::string& to, double seconds) {
    return Press(from) && Move(to, seconds) && Release();
}

void Driver::Back() {
    Touched();
    engine::Input::Instance().BackKey(true);
    Step();
    engine::Input::Instance().BackKey(false);
    Step();
}

bool Driver::Until(const std::string& kind, const std::string& what, double limitSeconds) {
    auto met = [&] {
        if (kind == "object") return World().Find(what) != nullptr;
        for (const auto& s : seen_) {
            if (kind == "scene" && s.kind == "scene" && s.text == what) return true;
            if (kind == "event" && s.kind == "event" && (s.text == what || s.text.rfind(what + " ", 0) == 0))
                return true;
            if (kind == "log" && s.kind != "error" && s.text.find(what) != std::string::npos) return true;
        }
        return false;
    };
    if (kind != "scene" && kind != "object" && kind != "event" && kind != "log")
        return Fail("until: expected scene, object, event or log, not \"" + kind + "\"");
    const double deadline = World().Time().unscaledTime + limitSeconds;
    while (!met()) {
        if (World().Time().unscaledTime >= deadline)
            return Fail(fmt::format("until {} {}: not met after {:.0f} s", kind, what, limitSeconds));
        Step();
    }
    return true;
}

bool Driver::Switch(const std::string& scene) {
    if (!runtime_->GetContent().HasScene(scene)) return Fail("switch: no scene named \"" + scene + "\"");
    Touched();
    if (!PluginManager::Instance) {
        World().LoadScene(scene, engine::LoadMode::Single);
        return Until("scene", scene);
    }
    PluginManager::Instance->SwitchSceneAndLoadGameScene(scene, engine::LoadMode::Single, nullptr, {}, true, true);
    if (!Until("scene", scene)) return false;
    // Done when the curtain is open again and the scene can be touched.
    const double deadline = World().Time().unscaledTime + kUntilLimit;
    while (CurtainShowing() || TouchBlocked()) {
        if (World().Time().unscaledTime >= deadline) return Fail("switch " + scene + ": the curtain stays closed");
        Step();
    }
    return true;
}

std::vector<std::string> Driver::OfferedGames() {
    std::vector<std::string> out;
    for (const auto& game : GameCatalogue::Current().games) {
        if (game.IsGroup())
            out.insert(out.end(), game.members.begin(), game.members.end());
        else
            out.push_back(game.scene);
    }
    return out;
}

bool Driver::Open(const std::string& game) {
    // Where the game sits on the menus: its own card, or a group's card and then its button.
    const CatalogueGame* entry = nullptr;
    const CatalogueGame* group = nullptr;
    for (const auto& g : GameCatalogue::Current().games) {
        if (g.scene == game && !g.IsGroup()) entry = &g;
        for (const auto& m : g.members)
            if (m == game) entry = group = &g;
    }
    if (!entry) return Fail("open: the menus offer no game \"" + game + "\"");
    const std::string card = group ? group->scene : game;
    const std::string category = SelectionCatalogue::CategoryButtonName(entry->category);
    const bool directPlay = NewSelectionSceneHandler::IsDirectPlay(entry->category);
    auto settled = [this] { return !CurtainShowing() && !TouchBlocked() && !loadedThisFrame_; };
    auto on = [this](const char* scene) {
        auto* s = World().FindScene(scene);
        return s && s->IsLoaded();
    };
    const double deadline = World().Time().unscaledTime + 4 * kUntilLimit;
    while (World().Time().unscaledTime < deadline) {
        if (failed_) return false;
        if (!settled()) {
            Step();
            continue;
        }
        if (on(game.c_str())) return true;
        if (on("Scene4_GameScene")) return Fail("open: a game is on screen; leave it first");
        bool acted = true;
        // The rating popup may come up over any menu after a few games; it is closed as a grown-up would.
        engine::Object* rating = nullptr;
        bool ratingUp = false;
        for (const std::string dialog :
             {"PluginManager/Common Canvas/Rate Us Stars", "PluginManager/Common Canvas/Rate Us Dialog"}) {
            // Its objects stay active while it is hidden: only what a finger can reach counts. Its close button
            // grows in a while after the dialog: until then the dialog is waited on.
            glm::vec2 p;
            engine::Object* reached = nullptr;
            std::string why;
            auto reachable = [&](const std::string& path) {
                return Resolve(path, p, &reached, &why) && IsInside(engine::PointerSystem::Instance().Pick(p), reached);
            };
            if (!rating && reachable(dialog + "/Close")) rating = reached;
            if (reachable(dialog)) ratingUp = true;
        }
        if (rating) {
            acted = Tap(rating->Path());
        } else if (ratingUp) {
            Step();
            continue;
        } else if (on("Scene0_SplashScene")) {
            Step();  // the films hand over by themselves
            continue;
        } else if (on("Scene6_MoreAppsScene")) {
            acted = Tap("MoreApps/UI/Play");
        } else if (on("Scene1_HomeScene")) {
            acted = Tap("Home/Play");
        } else if (on("Scene2_SelectionScene")) {
            if (World().Find("Selection/UI/New Games/Dialog/Close")) {
                acted = Tap("Selection/UI/New Games/Dialog/Close");
            } else if (World().Find("Selection/UI/Resume/Dialog/Restart")) {
                acted = Tap("Selection/UI/Resume/Dialog/Restart");
            } else if (directPlay) {
                acted = World().Find("Selection/UI/Panel") ? TapInRow(category) : (Back(), true);
            } else if (World().Find("Selection/UI/Layers/" + std::string("Layer ") + category.substr(9))) {
                acted = TapInRow(card);
            } else {
                acted = World().Find("Selection/UI/Panel") ? TapInRow(category) : (Back(), true);
            }
        } else if (on("Scene3_SubSelectionScene")) {
            engine::Object* button = nullptr;
            for (auto* b : World().FindComponents<SubSelectionButton>()) {
                const std::string& n = b->GetObject().Name();
                if (n == game || n.rfind(game + "~", 0) == 0) button = &b->GetObject();
            }
            acted = button ? Tap(button->Path()) : (Back(), true);
        } else {
            return Fail("open: no menu on screen leads to " + game);
        }
        if (!acted) return false;
        // Give the tap its frames before looking again.
        for (int i = 0; i < 30; ++i) Step();
    }
    return Fail("open " + game + ": the game did not come on screen");
}

bool Driver::TapInRow(const std::string& target) {
    // A card beyond the edge of a scrolling row is brought into view the way a finger does: by dragging the row.
    for (int attempt = 0; attempt < kRowScrolls; ++attempt) {
        engine::Object* card = World().Find(target);
        if (!card) return Fail("no active object \"" + target + "\"");
        std::optional<glm::vec2> centre;
        for (engine::Component* c : card->GetComponentsInChildren<engine::Component>())
            if (auto* d = dynamic_cast<engine::Drawable*>(c); d && c->Enabled())
                if ((centre = d->ScreenCenter())) break;
        if (!centre) return Fail("\"" + target + "\" shows nothing to touch");
        const float width = engine::Screen::Width();
        // A card wholly inside its row's clip and the screen can be touched as it is, however near the edge.
        float clipLeft = 0, clipRight = width;
        for (engine::Transform* t = card->GetTransform().Parent(); t; t = t->Parent())
            if (t->GetObject().GetComponent<engine::Mask>())
                if (const auto* clip = t->GetObject().GetComponent<engine::UIRect>()) {
                    clipLeft = std::max(clipLeft, clip->Rect().min.x);
                    clipRight = std::min(clipRight, clip->Rect().Max().x);
                    break;
                }
        const float margin = 0.12f * (clipRight - clipLeft);
        const auto* rect = card->GetComponent<engine::UIRect>();
        const bool whole = rect && rect->Rect().min.x >= clipLeft && rect->Rect().Max().x <= clipRight;
        if (whole || (centre->x >= clipLeft + margin && centre->x <= clipRight - margin)) return Tap(target);
        // Drag the row by about as far as the card is from its middle, and hold still before lifting, so that the
        // row does not glide on past: a card a little beyond the edge must not be thrown off the other side. The
        // finger starts inside the row, a quarter of the way in from the side the card lies on.
        const float y = 1 - centre->y / engine::Screen::Height();
        const float rowWidth = clipRight - clipLeft;
        const bool right = centre->x > clipRight - margin;
        const float shift = std::clamp((centre->x - (clipLeft + clipRight) / 2) / width, -0.5f * rowWidth / width,
                                       0.5f * rowWidth / width);
        const float from = (right ? clipRight - 0.25f * rowWidth : clipLeft + 0.25f * rowWidth) / width;
        if (!Press(fmt::format("{},{}", from, y)) || !Move(fmt::format("{},{}", from - shift, y), 0.4)) return false;
        Wait(0.3);
        if (!Release()) return false;
        Wait(0.8);  // the row settles
    }
    return Fail("\"" + target + "\" stays beyond the edge of its row");
}

bool Driver::Shot(const std::filesystem::path& file) {
    std::string why;
    if (!runtime_->Shot(file, &why)) return Fail("shot: " + why);
    return true;
}

void Driver::Monkey(double seconds, bool stay) {
    auto& rng = engine::Random::Instance();
    const double end = World().Time().unscaledTime + seconds;
    // Staying keeps the finger off the corner buttons as well as the back key: the back and skip buttons stand in
    // the top corners, up to 160 virtual pixels from each edge.
    constexpr float kCorner = 180;
    auto randomPoint = [&] {
        for (;;) {
            // Braces draw x before y on every CPU; a call's arguments may be taken in either order.
            const glm::vec2 p{rng.Range(0.f, engine::Screen::Width()), rng.Range(0.f, engine::Screen::Height())};
            const bool corner =
                p.y > engine::Screen::Height() - kCorner && (p.x < kCorner || p.x > engine::Screen::Width() - kCorner);
            if (trace_) *trace_ << fmt::format("monkey point {:a} {:a}\n", p.x, p.y);
            if (!stay || !corner) return p;
        }
    };
    while (World().Time().unscaledTime < end) {
        const int action = rng.Range(0, 10);
        Touched();
        if (trace_) *trace_ << fmt::format("monkey {}\n", action);
        if (action < 6) {  // a tap
            finger_ = randomPoint();
            engine::Input::Instance().Press(0, finger_);
            Step();
            engine::Input::Instance().Release(0, finger_);
            Step();
        } else if (action < 8) {  // a drag
            glm::vec2 from = randomPoint(), to = randomPoint();
            engine::Input::Instance().Press(0, from);
            Step();
            for (int i = 1; i <= 12; ++i) {
                engine::Input::Instance().Move(0, from + (to - from) * (float(i) / 12.f));
                Step();
            }
            engine::Input::Instance().Release(0, to);
            Step();
        } else if (action == 8 && !stay) {
            engine::Input::Instance().BackKey(true);
            Step();
            engine::Input::Instance().BackKey(false);
            Step();
        } else if (action == 9) {
            World().SetPaused(true);
            Step();
            World().SetPaused(false);
            Step();
        }
        runtime_->RequestQuit();  // quitting is ignored: the monkey plays on
        Frames(rng.Range(1, 20));
    }
}

std::string Driver::Tree() {
    std::string out;
    engine::Camera* camera = engine::Camera::Main();
    std::function<void(engine::Object&, int)> walk = [&](engine::Object& o, int depth) {
        if (!o.ActiveInHierarchy()) return;
        std::string line(size_t(depth * 2), ' ');
        line += o.Name();
        std::string types;
        for (size_t i = 1; i < o.Components().size(); ++i)
            types += (types.empty() ? "" : ", ") + o.Components()[i]->TypeName();
        if (!types.empty()) line += " [" + types + "]";
        if (auto* r = o.GetComponent<engine::SpriteRenderer>(); r && camera) {
            const auto c = r->Corners();
            const glm::vec2 p = camera->WorldToScreen((c[0] + c[2]) * 0.5f);
            line += fmt::format(" @{:.3f},{:.3f}", p.x / engine::Screen::Width(), 1 - p.y / engine::Screen::Height());
        }
        out += line + "\n";
        for (engine::Object* child : o.GetTransform().ChildObjects()) walk(*child, depth + 1);
    };
    auto scenes = World().Scenes();
    scenes.push_back(&World().KeptScene());
    for (engine::Scene* s : scenes)
        for (auto& root : s->Roots()) walk(*root, 0);
    return out;
}

std::vector<Driver::Target> Driver::Targets() {
    constexpr float kStep = 2, kReach = 400;
    const auto& pointers = engine::PointerSystem::Instance();
    const glm::vec2 screen{engine::Screen::Width(), engine::Screen::Height()};
    std::vector<Target> targets;
    std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
        if (!o.ActiveInHierarchy()) return;
        glm::vec2 centre;
        engine::Object* object = nullptr;
        std::string why;
        // Only what a press in its middle reaches counts: the rest is hidden, covered or off the screen just now.
        // A 3D piece that a scene-wide handler takes presses for (the 3D maker's swatches and arrows) is a target of
        // its own: the part of the screen where the press lands on its collider.
        const bool own = HasTouchHandler(o);
        const bool piece = !own && o.GetComponent<engine::physics3d::Collider>() && o.Parent() && TakesPressesAbove(o);
        auto reaches = [&](glm::vec2 p) {
            if (own) return pointers.PressTarget(p) == &o;
            engine::Object* top = pointers.Pick(p);
            return !(top && top->GetComponent<engine::UIRect>()) && IsInside(Under3D(p), &o);
        };
        if ((own || piece) && Resolve(o.Path(), centre, &object, &why) && reaches(centre)) {
            Target t{o.Path()};
            // A card in a scrolling row may be cut by the row's edge as by the screen's.
            std::optional<glm::vec4> clip;
            for (engine::Component* c : o.GetComponentsInChildren<engine::Component>())
                if (auto* drawn = dynamic_cast<engine::Drawable*>(c); drawn && !clip) clip = drawn->Clip();
            auto reach = [&](glm::vec2 direction) {
                float d = kStep;
                for (; d <= kReach; d += kStep) {
                    const glm::vec2 p = centre + direction * d;
                    const bool cut =
                        clip && (p.x < clip->x || p.y < clip->y || p.x > clip->x + clip->z || p.y > clip->y + clip->w);
                    if (cut || p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) {
                        t.atEdge = true;
                        break;
                    }
                    if (!reaches(p)) break;
                }
                return d - kStep / 2;
            };
            t.width = reach({-1, 0}) + reach({1, 0});
            t.height = reach({0, -1}) + reach({0, 1});
            targets.push_back(t);
        }
        for (engine::Object* child : o.GetTransform().ChildObjects()) walk(*child);
    };
    auto scenes = World().Scenes();
    scenes.push_back(&World().KeptScene());
    for (engine::Scene* s : scenes)
        for (auto& root : s->Roots()) walk(*root);
    return targets;
}

int Driver::Faults() const { return runtime_ && engine::World::Exists() ? runtime_->GetWorld().FaultCount() : 0; }

DriverStats Driver::Stats() const {
    DriverStats s;
    s.gameSeconds = runtime_ ? runtime_->GetWorld().Time().unscaledTime : 0;
    s.wallSeconds = WallNow() - wallStart_;
    s.firstPictureSeconds = firstPictureSeconds_;
    s.faults = Faults();
    s.frameMsP50 = frameMs_.Percentile(0.5);
    s.frameMsP99 = frameMs_.Percentile(0.99);
    s.frameMsMax = frameMs_.Max();
    s.blockedSecondsMax = blockedSecondsMax_;
    s.peakMiB = platform::PeakMemoryMiB();
    return s;
}

}  // namespace play

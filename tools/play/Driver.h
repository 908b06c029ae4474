#pragma once
// The test driver: runs the app in steps of 1/60 s with no display, and acts on it only as a finger does.
//
// A target is "X,Y" (fractions of the screen from the top left) or an object's name or path; it becomes a screen
// point that goes through the real hit test, so a covered or off-screen button fails.

#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "play/FrameTimes.h"

namespace play {

struct DriverOptions {
    std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed at the end
    std::filesystem::path configFile;
    glm::ivec2 size{1280, 720};
    uint64_t seed = 1;
    bool draw = true;
    /// A real window, drawn and paced in real time as the app's own loop does, instead of steps as fast as it can.
    bool window = false;
    /// As the app's loop does: a frame that would show what the screen shows already is not drawn (on in a window).
    bool onlyChangedFrames = false;
    double step = 1.0 / 60;                              // seconds a frame; a slow device is a longer step
    std::filesystem::path assets;                        // empty: next to the executable
    std::function<void(const std::string& line)> print;  // every output line; stdout by default
};

struct DriverStats {
    double gameSeconds = 0, wallSeconds = 0;
    double firstPictureSeconds = 0;  // from the start to the end of the first frame, film waits left out
    int faults = 0;
    double frameMsP50 = 0, frameMsP99 = 0, frameMsMax = 0;
    double blockedSecondsMax = 0;
    double peakMiB = 0;
    std::string Json() const;
};

class Driver {
public:
    explicit Driver(DriverOptions options);
    ~Driver();

    /// Starts the app; false with the reason printed as an error line.
    bool Start();
    /// Runs one script command; false (with an error line) when it fails.
    bool Command(const std::string& line);
    /// Runs a whole script, stopping at the first failure.
    bool Script(const std::string& text);

    // The commands, for playthroughs in C++.
    bool Tap(const std::string& target);
    bool Press(const std::string& target);
    bool Move(const std::string& target, double seconds);
    bool Release();
    bool Drag(const std::string& from, const std::string& to, double seconds);
    void Back();
    void Wait(double seconds);
    void Frames(int n);
    bool Until(const std::string& kind, const std::string& what, double limitSeconds = kUntilLimit);
    bool Switch(const std::string& scene);
    /// From the splash or any menu, taps through to the game whose scene is `game`, until it can be touched.
    bool Open(const std::string& game);
    /// The scenes the menus lead to, in catalogue order (a group's games in place of the group).
    static std::vector<std::string> OfferedGames();
    /// Taps a card in a scrolling row, dragging the row first while the card is near or beyond an edge.
    bool TapInRow(const std::string& target);
    static constexpr int kRowScrolls = 8;
    bool Shot(const std::filesystem::path& file);
    void Monkey(double seconds, bool stay);
    std::string Tree();
    /// From now on, each frame writes to `file` its number, its game time and the exact place of every active
    /// object, and the monkey writes each touch it makes: two runs that part show the first frame that differs.
    /// An empty path stops it.
    bool Trace(const std::filesystem::path& file);
    /// Something a finger can press on the screen now, measured through the hit test across its middle: how far
    /// a press still reaches it left to right and bottom to top, in virtual pixels of the 1080-high screen.
    struct Target {
        std::string path;
        float width = 0, height = 0;
        bool atEdge = false;  // it runs on past the screen's edge or its scrolling row's, so it may be larger
    };
    /// Every object with a touch handler whose middle a finger reaches now.
    std::vector<Target> Targets();
    /// The design's least size for a target, in virtual pixels.
    static constexpr float kMinTarget = 110;

    /// The screen point (virtual pixels) a target names, or false with a reason.
    bool Resolve(const std::string& target, glm::vec2& point, engine::Object** object, std::string* why);

    engine::Runtime& Runtime() { return *runtime_; }
    engine::World& World() { return runtime_->GetWorld(); }
    DriverStats Stats() const;
    int Faults() const;
    void Print(const std::string& kind, const std::string& text);
    /// The CPU the whole process took since the last call (or the start), in % of one core.
    double CpuPercentSinceLast();
    // Frames put on the screen since the last call: a screen at rest should put almost none.
    uint64_t FramesDrawnSinceLast();

    static constexpr double kStep = 1.0 / 60;
    static constexpr double kUntilLimit = 60;

private:
    struct Seen {
        std::string kind, text;
    };
    void Step();
    void Touched();
    bool Fail(const std::string& why);

    DriverOptions options_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::filesystem::path tempDir_;
    std::vector<Seen> seen_;  // since the last touch or key
    FrameTimes frameMs_;
    double wallStart_ = 0;
    double cpuFrom_ = 0, cpuWallFrom_ = 0;  // where the next CPU share is counted from
    uint64_t framesFrom_ = 0;
    glm::vec2 finger_{0};
    std::unique_ptr<std::ofstream> trace_;
    uint64_t frame_ = 0;
    bool fingerDown_ = false;
    int sink_ = 0;
    bool failed_ = false;
    bool loadedThisFrame_ = false;
    bool firstFrameDone_ = false;  // the first frame shows what the start-up loaded
    double firstPictureSeconds_ = 0;
    double waitedAtStart_ = 0;  // lockstep film waits before this driver started
    double blockedSince_ = -1;  // game time touch was blocked from; -1 while it is not
    double blockedSecondsMax_ = 0;
};

}  // namespace play

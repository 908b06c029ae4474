#pragma once
// Decodes a film file on a worker thread into a small queue of RGBA frames; the sound is decoded whole at opening.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/video/FilmReader.h"

namespace engine::audio {
class Clip;
}

namespace engine::video {

class FilmModule;

/// One decoded picture: rows bottom-up, straight alpha, at `time` seconds of play (passes of a loop add up).
struct FilmFrame {
    double time = 0;
    std::vector<std::uint8_t> rgba;
};

/// What is known once a film has opened.
struct FilmInfo {
    int width = 0;
    int height = 0;
    double length = 0;                   // seconds
    std::shared_ptr<audio::Clip> sound;  // 48 kHz stereo, or none when the film has no sound
};

/// Opens and decodes one film on a thread of its own. Every call is quick: none waits on decoding.
/// Destroying it stops the worker and joins it.
class FilmDecoder {
public:
    enum class State { Opening, Ready, Failed };

    // 80 ms at 25 a second; each is a whole picture (2 MiB at 960x540), and one more is being decoded and another
    // shows, so every frame queued counts.
    static constexpr std::size_t kQueuedFrames = 2;
    static constexpr std::size_t kSpareFrames = 1;  // a shown frame's pixels waiting to be filled again
    static constexpr int kMaxSide = kFilmMaxSide;
    static constexpr double kMaxSoundSeconds = 300;  // sound past this is dropped, to bound memory

    FilmDecoder(std::filesystem::path file, bool loop);
    ~FilmDecoder();
    FilmDecoder(const FilmDecoder&) = delete;
    FilmDecoder& operator=(const FilmDecoder&) = delete;

    State GetState() const;
    /// Why it failed; empty unless Failed.
    std::string Error() const;
    /// Valid once Ready.
    const FilmInfo& Info() const { return info_; }
    /// When looping, the worker goes on from the start at the end instead of finishing.
    void SetLoop(bool loop) { loop_ = loop; }

    /// True when a frame is waiting.
    bool HasFrame() const;
    /// The latest waiting frame due at `time`, dropping earlier ones; none when nothing is due yet. With a wait, it
    /// first lets the worker catch up (at most that long) until every frame due at `time` is in: for offline runs.
    std::optional<FilmFrame> TakeDue(double time, std::chrono::milliseconds wait = {});
    /// Waits at most `wait` for the first picture, the end or a failure.
    void WaitForPicture(std::chrono::milliseconds wait);
    /// True once the worker has decoded the last frame and every frame has been taken.
    bool Finished() const;
    /// The film module, once the worker has loaded it; null before, or when it cannot load.
    std::shared_ptr<FilmModule> Module() const;
    /// Gives a taken frame's pixels back to be filled again: a frame is a whole picture, and a fresh one for each
    /// would be mapped, cleared and unmapped every time.
    void Recycle(std::vector<std::uint8_t> rgba);

private:
    void Run();
    void Fail(std::string why);
    /// Waits for room in the queue and adds the frame; false when told to stop.
    bool Push(FilmFrame frame);

    std::shared_ptr<FilmModule> module_;  // loaded by the worker, kept while it may use it; let go of last
    std::filesystem::path file_;
    std::atomic<bool> loop_;
    std::atomic<bool> stop_{false};
    FilmInfo info_;  // written by the worker before Ready, read-only after

    mutable std::mutex mutex_;
    std::condition_variable room_;  // the worker waits for the queue to have room
    std::condition_variable news_;  // a lockstep caller waits for frames, the end or a failure
    State state_ = State::Opening;
    std::string error_;
    std::deque<FilmFrame> queue_;
    std::vector<std::vector<std::uint8_t>> spare_;  // pixels given back, at most kSpareFrames
    bool decodedAll_ = false;

    std::thread worker_;  // started last, once everything above is made
};

}  // namespace engine::video

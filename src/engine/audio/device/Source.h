#pragma once
// A voice that plays a main clip and any number of overlapping one-shots.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::audio {

class Clip;

/// A voice with a main clip plus overlapping one-shots: its volume and pitch act on all of them, and Stop ends all.
class Source {
public:
    Source();
    ~Source();
    Source(Source&& other) noexcept;
    Source& operator=(Source&& other) noexcept;
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    /// A different clip stops the main one.
    void SetClip(std::shared_ptr<Clip> clip);
    const std::shared_ptr<Clip>& GetClip() const { return clip_; }
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    /// Clamped to [0, 1].
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    /// Clamped to [0, 10]; 2 plays twice as fast and an octave up.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }

    /// Plays the main clip from the start (or from SetTime's point), or resumes it when paused. An empty clip is
    /// silent. Played again in the frame it started, it goes on as the one sound it is.
    void Play();
    /// Pauses the main clip and the one-shots.
    void Pause();
    void UnPause();
    /// Ends the main clip and the one-shots.
    void Stop();
    /// True while the main clip or any one-shot plays, and not paused.
    bool IsPlaying() const;
    /// Seconds into the main clip.
    float Time() const;
    void SetTime(float seconds);

    /// Plays `clip` once over whatever else plays, at Volume() * volumeScale; not again for a clip that already
    /// started in this frame, on any source, and not looping.
    void PlayOneShot(std::shared_ptr<Clip> clip, float volumeScale = 1.0f);

private:
    struct OneShot {
        std::uint64_t voice;
        float volumeScale;
    };

    void PruneOneShots();
    void ReleaseVoices();

    std::shared_ptr<Clip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool paused_ = false;
    float startTime_ = 0.0f;  // where the next Play from stopped begins
    std::uint64_t main_ = 0;  // 0: no voice
    std::vector<OneShot> oneShots_;
};

}  // namespace engine::audio

#pragma once
// Plays a film into a texture shown by a UI image or a sprite, on the game clock, with its sound on the audio device.

#include <memory>
#include <string>

#include "engine/audio/device/Source.h"
#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/Image.h"
#include "engine/video/Film.h"

namespace engine {

namespace video {
class FilmDecoder;
class FilmModule;
}  // namespace video

/// How a film fills its UI image: whole inside it (bars where the shapes differ), covering it (the overflow is
/// cut off, for full-screen films from 4:3 to 20:9), or stretched to it.
enum class VideoAspect { FitInside, FitOutside, Stretch };

/// Plays a baked film, or a file given as "file://" + path. Decoding runs on a worker; a frame never waits for it
/// and shows the latest picture due (dropping late ones, holding the last one). An unplayable or missing film
/// raises `error` and then `ended`, so whoever waits for the end goes on. In content:
///
///   VideoPlayer: {film: shared/films/intro, aspect: FitOutside, targetImage: UI/Screen,
///                 ended: [{call: UI/Next.SetActive, with: true}]}
///
/// With no target it shows on an Image or SpriteRenderer of its own object. It plays on enable unless
/// `playOnAwake` is false; `prepared` comes when the first picture is in, `started` when the clock starts.
class VideoPlayer : public Component {
public:
    static constexpr float kMaxSpeed = 4;
    static constexpr const char* kFileScheme = "file://";

    static void Describe(Type<VideoPlayer>& type) {
        type.Field("film", &VideoPlayer::film)
            .Field("url", &VideoPlayer::url)
            .Field("playOnAwake", &VideoPlayer::playOnAwake)
            .Field("loop", &VideoPlayer::loop)
            .Field("speed", &VideoPlayer::speed)
            .Field("volume", &VideoPlayer::volume)
            .Field("aspect", &VideoPlayer::aspect)
            .Field("targetImage", &VideoPlayer::targetImage)
            .Field("targetRenderer", &VideoPlayer::targetRenderer)
            .Field("started", &VideoPlayer::started)
            .Field("prepared", &VideoPlayer::prepared)
            .Field("ended", &VideoPlayer::ended)
            .Field("error", &VideoPlayer::error)
            .Operation("Play", &VideoPlayer::Play)
            .Operation("Pause", &VideoPlayer::Pause)
            .Operation("Stop", &VideoPlayer::Stop)
            .Operation("Prepare", &VideoPlayer::Prepare)
            .Operation("SetSpeed", &VideoPlayer::SetSpeed)
            .Operation("SetLoop", &VideoPlayer::SetLoop)
            .Operation("SetVolume", &VideoPlayer::SetVolume);
    }

    VideoPlayer();
    ~VideoPlayer() override;

    /// Offline runs (the test driver, tests) let each frame wait for the picture due, so that the same steps give the
    /// same pictures however busy the machine is. The app never does: there a late picture is held instead.
    static void SetLockstep(bool lockstep);
    /// Seconds frames have spent waiting for pictures in lockstep, all players together: what a timing of frames
    /// leaves out, since the app never waits.
    static double LockstepSecondsWaited();

    /// Opens the film (if not yet) and plays it from where it is; the clock starts once the first picture is in.
    void Play();
    void Pause();
    /// Back to the start: the worker is joined and the next Play opens the film again.
    void Stop();
    /// Opens the film and decodes ahead without playing; `prepared` follows.
    void Prepare();
    /// Clamped to [0, kMaxSpeed]; the sound follows, and goes quiet at 0.
    void SetSpeed(float value);
    void SetLoop(bool value);
    void SetVolume(float value);

    bool IsPlaying() const { return playing_ && !finished_; }
    bool IsPrepared() const { return prepared_; }
    /// Seconds into the film (within one pass when looping).
    double Time() const;
    /// Seconds; 0 until prepared.
    double Length() const { return length_; }
    /// The time of the picture shown, on the same clock as Time() before looping; negative before the first.
    double FrameTime() const { return frameTime_; }
    /// The sprite that shows the film, for any other drawable; null until prepared.
    std::shared_ptr<const Sprite> FilmSprite() const { return sprite_; }

    std::shared_ptr<const Film> film;
    std::string url;
    bool playOnAwake = true;
    bool loop = false;
    float speed = 1;
    float volume = 1;
    VideoAspect aspect = VideoAspect::FitInside;
    Handle<Image> targetImage;
    Handle<SpriteRenderer> targetRenderer;
    EventList<> started;
    EventList<> prepared;
    EventList<> ended;
    EventList<std::string> error;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Open();
    void BecomePrepared();
    void ShowDue();
    void FitImage();
    void StartSound();
    void FinishWithError(const std::string& why);
    void Finish();

    static constexpr int kLockstepWaitMs = 2000;     // a film this late is broken: go on without it
    static constexpr double kOpenLimitSeconds = 10;  // no first picture by then: unplayable, and so ended

    // Taken from the first film's decoder once it has loaded the video libraries, and held until the player goes,
    // so the next film (the intro after the splash) does not load them again; declared first, so it goes after the
    // decoder.
    std::shared_ptr<video::FilmModule> module_;
    std::unique_ptr<video::FilmDecoder> decoder_;
    audio::Source sound_;
    std::shared_ptr<Sprite> sprite_;
    bool autoPlay_ = false;  // set on enable, acted on at the next update, once the fields are in place
    bool playing_ = false;
    bool prepared_ = false;
    bool started_ = false;
    bool finished_ = false;
    double opening_ = 0;  // seconds spent waiting for the first picture
    double clock_ = 0;    // seconds of play since the start, passes of a loop added up
    double length_ = 0;
    double frameTime_ = -1;
};

}  // namespace engine

GILVO_ENUM_NAMES(engine::VideoAspect, "FitInside", "FitOutside", "Stretch")

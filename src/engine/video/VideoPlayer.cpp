/*
 * Steps a film through opening, prepared, started and finished, mostly from Update, which polls
 * the decoder and never blocks outside lockstep. Play and Prepare open the decoder; the first
 * picture leads to BecomePrepared, the first playing update starts sound and clock, and ShowDue
 * then moves due pictures into the sprite's texture. Finish and FinishWithError drop the decoder
 * but leave the sprite. Listeners run inside these calls and may stop the player, so decoder_ is
 * checked again after events that are followed by more work.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/audio/device/Clip.h"
#include "engine/render/gfx/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "engine/video/FilmDecoder.h"
#include "engine/video/FilmModule.h"
#include "platform/Log.h"

namespace engine {
namespace {

bool lockstep = false;
double lockstepWaited = 0;

// Zero outside lockstep, so ShowDue makes the same call in both modes.
std::chrono::milliseconds LockstepWait(int ms) { return std::chrono::milliseconds(lockstep ? ms : 0); }

/// Times a lockstep wait for the worker, which the app never does.
class Waiting {
public:
    Waiting() : start_(std::chrono::steady_clock::now()) {}
    ~Waiting() { lockstepWaited += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace

void VideoPlayer::SetLockstep(bool value) { lockstep = value; }

double VideoPlayer::LockstepSecondsWaited() { return lockstepWaited; }

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;  // the decoder joins its worker

void VideoPlayer::OnEnable() { autoPlay_ = playOnAwake; }

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnDestroy() {
    Stop();
    // Let go only after Stop has dropped the decoder. OnDisable keeps it, so enabling the player
    // again does not load the libraries anew.
    module_.reset();
}

// A baked film wins over `url`. With neither usable, `error` and `ended` are raised before this
// returns, inside the caller's Play or Prepare.
void VideoPlayer::Open() {
    if (decoder_) return;
    std::filesystem::path file;
    if (film) {
        file = film->file;
    } else if (url.starts_with(kFileScheme)) {
        file = url.substr(std::string_view(kFileScheme).size());
    } else {
        FinishWithError(url.empty() ? "no film to play" : "\"" + url + "\" is neither a baked film nor a file:// path");
        return;
    }
    opening_ = 0;
    decoder_ = std::make_unique<video::FilmDecoder>(file, loop);
}

void VideoPlayer::Prepare() {
    autoPlay_ = false;
    // A film that ran to its end still counts as prepared, so nothing happens here until Stop or
    // Play; one that failed before its first picture is tried again.
    if (decoder_ || prepared_) return;
    finished_ = false;
    Open();
}

void VideoPlayer::Play() {
    if (finished_) Stop();  // a film that ended plays again from the start
    autoPlay_ = false;
    // Set before Open, which can fail at once and must be able to clear it.
    playing_ = true;
    if (!decoder_ && !prepared_) Open();
    if (started_ && speed > 0) sound_.UnPause();
}

void VideoPlayer::Pause() {
    // Cleared even when nothing plays yet, so a pause before the first update cancels play on
    // awake.
    autoPlay_ = false;
    if (!playing_) return;
    playing_ = false;
    sound_.Pause();
}

// Raises no event. The sprite and length_ stay, so the last picture remains and a next film of the
// same size reuses the texture.
void VideoPlayer::Stop() {
    decoder_.reset();
    sound_.Stop();
    autoPlay_ = playing_ = prepared_ = started_ = finished_ = false;
    clock_ = 0;
    frameTime_ = -1;
}

void VideoPlayer::SetSpeed(float value) {
    // 9 becomes 4 and -1 becomes 0; NaN, which a clamp would let through, becomes 1.
    speed = std::isfinite(value) ? std::clamp(value, 0.0f, kMaxSpeed) : 1.0f;
    if (!started_) return;
    if (speed == 0) {
        sound_.Pause();
        return;
    }
    sound_.SetPitch(speed);
    // A paused player takes the new pitch but stays quiet until Play.
    if (playing_) sound_.UnPause();
}

void VideoPlayer::SetLoop(bool value) {
    loop = value;
    if (decoder_) decoder_->SetLoop(value);
    sound_.SetLoop(value);
}

void VideoPlayer::SetVolume(float value) {
    volume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
    sound_.SetVolume(volume);
}

double VideoPlayer::Time() const {
    // With a 10 s film and the clock at 25, a looping player gives 5 and any other gives 10.
    if (loop && length_ > 0) return std::fmod(clock_, length_);
    return length_ > 0 ? std::min(clock_, length_) : clock_;
}

void VideoPlayer::Update() {
    if (autoPlay_) Play();
    if (prepared_) FitImage();
    if (!decoder_) return;
    if (lockstep && !prepared_) {
        Waiting waiting;
        decoder_->WaitForPicture(LockstepWait(kLockstepWaitMs));
    }
    switch (decoder_->GetState()) {
        case video::FilmDecoder::State::Failed:
            FinishWithError(decoder_->Error());
            return;
        case video::FilmDecoder::State::Opening:
            // The same counter runs on while the first picture is awaited: 6 s spent here leave 4
            // s for that.
            opening_ += World::Current().Time().unscaledDeltaTime;
            if (opening_ >= kOpenLimitSeconds)
                FinishWithError("not opened after " + std::to_string(int(kOpenLimitSeconds)) + " s");
            return;
        case video::FilmDecoder::State::Ready:
            break;
    }
    if (!prepared_) {
        // Held until the first picture is in, so the clock starts with something to show; a film that never
        // shows one must not keep whoever waits for its end waiting.
        if (!decoder_->HasFrame() && !decoder_->Finished()) {
            opening_ += World::Current().Time().unscaledDeltaTime;
            if (opening_ >= kOpenLimitSeconds)
                FinishWithError("no picture after " + std::to_string(int(kOpenLimitSeconds)) + " s");
            return;
        }
        BecomePrepared();
        if (!decoder_) return;  // a listener stopped it
    }
    if (!playing_) return;
    if (!started_) {
        // The clock does not advance in this update, so sound and picture both start from 0.
        started_ = true;
        StartSound();
        started.Raise();
        if (!decoder_ || !playing_) return;
    } else {
        // The sound device runs on the unscaled clock, so the picture does too.
        clock_ += double(World::Current().Time().unscaledDeltaTime) * speed;
    }
    // Comes before the end check, since Finish drops the decoder that holds the last picture.
    ShowDue();
    // A known length lets the last picture stay for its full time; without one, the decoder
    // running out is the end.
    const bool pastEnd = length_ > 0 ? clock_ >= length_ : decoder_->Finished();
    if (!loop && pastEnd) Finish();
}

void VideoPlayer::BecomePrepared() {
    prepared_ = true;
    if (!module_) module_ = decoder_->Module();
    const auto& info = decoder_->Info();
    length_ = info.length;
    // Same-sized films keep the sprite, so drawables that took it from FilmSprite go on showing
    // the film.
    if (!sprite_ || sprite_->texture->Width() != info.width || sprite_->texture->Height() != info.height) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = film ? film->name : url;
        std::vector<uint8_t> black(std::size_t(info.width) * std::size_t(info.height) * 4, 0);
        // Opaque black: every fourth byte is alpha, so a 2x1 picture sets bytes 3 and 7.
        for (std::size_t i = 3; i < black.size(); i += 4) black[i] = 255;
        sprite->texture = gfx::Texture::FromPixels(info.width, info.height, std::move(black));
        sprite->texture->SetMipmaps(false);
        sprite_ = std::move(sprite);
    }
    Image* image = targetImage ? targetImage.TryGet() : GetObject().GetComponent<Image>();
    SpriteRenderer* renderer = targetRenderer ? targetRenderer.TryGet() : GetObject().GetComponent<SpriteRenderer>();
    if (image) image->sprite = sprite_;
    if (renderer) renderer->sprite = sprite_;
    FitImage();
    ShowDue();
    // Raised last, with the first picture already in place; a listener may stop the player here.
    prepared.Raise();
}

void VideoPlayer::FitImage() {
    Image* image = targetImage ? targetImage.TryGet() : GetObject().GetComponent<Image>();
    // An image that has since been given another sprite is left alone.
    if (!image || image->sprite != sprite_) return;
    image->preserveAspect = aspect == VideoAspect::FitInside;
    if (aspect != VideoAspect::FitOutside) return;
    auto* rect = image->GetObject().GetComponent<UIRect>();
    if (!rect) return;
    const Transform* above = image->GetTransform().Parent();
    const UIRect* parent = above ? above->GetObject().GetComponent<UIRect>() : nullptr;
    // Centred, and as large as the film's shape needs to cover the whole parent (a canvas covers the screen).
    const glm::vec2 area = parent ? parent->Rect().size : Canvas::ScreenRect().size;
    const glm::vec2 film = sprite_->PixelSize();
    if (area.x <= 0 || area.y <= 0 || film.x <= 0 || film.y <= 0) return;
    // The larger ratio covers both sides: a 1920x1080 film in a 2400x1080 area gives 1.25 and 1,
    // so it becomes 2400x1350.
    const float scale = std::max(area.x / film.x, area.y / film.y);
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.5f);
    rect->anchoredPosition = glm::vec2(0);
    rect->sizeDelta = film * scale;
}

void VideoPlayer::ShowDue() {
    std::optional<video::FilmFrame> frame;
    {
        std::optional<Waiting> waiting;
        if (lockstep) waiting.emplace();
        frame = decoder_->TakeDue(clock_, LockstepWait(kLockstepWaitMs));
    }
    if (frame) {
        // The texture's old pixels go back to the decoder as a buffer for a later picture.
        decoder_->Recycle(sprite_->texture->ExchangePixels(std::move(frame->rgba)));
        frameTime_ = frame->time;
    }
}

void VideoPlayer::StartSound() {
    const auto& sound = decoder_->Info().sound;
    if (!sound || sound->IsEmpty()) return;
    sound_.SetClip(sound);
    sound_.SetVolume(volume);
    sound_.SetLoop(loop);
    if (speed > 0) sound_.SetPitch(speed);
    sound_.Play();
    // Started and then paused, so that a later SetSpeed or Play has a sound to resume.
    if (speed == 0) sound_.Pause();
}

void VideoPlayer::FinishWithError(const std::string& why) {
    platform::Warning("Video: {}: {}", film ? film->name : url, why);
    decoder_.reset();
    sound_.Stop();
    playing_ = false;
    // Set before the events, so a listener that calls Play gets a fresh start through Stop.
    finished_ = true;
    error.Raise(why);
    ended.Raise();
}

void VideoPlayer::Finish() {
    decoder_.reset();
    sound_.Stop();
    playing_ = false;
    finished_ = true;
    clock_ = length_;
    ended.Raise();
}

}  // namespace engine

/*
 * Couples plain data fields, which Describe exposes by name, to a private device source that makes
 * the sound. Writing a field does not touch the source by itself; Play and PlayOneShot copy the
 * fields across.
 */
#pragma once
// A sound source on a scene object: one clip, with overlapping one-shots.

#include <memory>

#include "engine/audio/device/Clip.h"
#include "engine/audio/device/Source.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace engine {

class Content;

using AudioClip = audio::Clip;

class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type) {
        type.Field("clip", &AudioSource::clip)
            .Field("volume", &AudioSource::volume)
            .Field("pitch", &AudioSource::pitch)
            .Field("loop", &AudioSource::loop)
            .Field("playOnAwake", &AudioSource::playOnAwake)
            .Operation("Play", &AudioSource::Play)
            .Operation("Stop", &AudioSource::Stop)
            .Operation("Pause", &AudioSource::Pause);
    }

    void Play();
    void Stop() { source_.Stop(); }
    void Pause() { source_.Pause(); }
    void UnPause() { source_.UnPause(); }
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot);
    bool IsPlaying() const { return source_.IsPlaying(); }
    // Reaches the source at once, unlike writing the volume field, which waits for the next play.
    void SetVolume(float v) {
        volume = v;
        source_.SetVolume(v);
    }

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = false;

protected:
    void Awake() override;
    // Disabling stops the sound; nothing here starts it again on enabling.
    void OnDisable() override { source_.Stop(); }

private:
    // Copies volume, pitch and loop to the source, but not the clip, which Play hands over itself.
    void Apply();
    audio::Source source_;
};

/// Teaches content to find baked sounds: "<folder>/<name>" under assets/sounds.
void AddAudioKind(Content& content, const std::string& assetsFolder);

}  // namespace engine

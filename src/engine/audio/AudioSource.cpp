/*
 * Plays a component's clip through the device source it owns, and registers how content finds
 * clips by name. Both ways of playing first push the public fields to the source, so values set
 * directly on the component are heard from the next play.
 */
#include "engine/audio/AudioSource.h"

#include <filesystem>

#include "engine/data/Content.h"

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Apply() {
    source_.SetVolume(volume);
    source_.SetPitch(pitch);
    source_.SetLoop(loop);
}

void AudioSource::Play() {
    Apply();
    // Replaying the same clip skips SetClip; the cast is there because the field holds a const
    // clip.
    if (source_.GetClip() != clip) source_.SetClip(std::const_pointer_cast<AudioClip>(clip));
    source_.Play();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot) {
    Apply();
    if (oneShot) source_.PlayOneShot(std::const_pointer_cast<AudioClip>(oneShot), 1);
}

void AddAudioKind(Content& content, const std::string& assetsFolder) {
    // Effects and voices bake to sounds/, scores to music/; a name finds either.
    const std::filesystem::path sounds = std::filesystem::path(assetsFolder) / "sounds";
    const std::filesystem::path music = std::filesystem::path(assetsFolder) / "music";
    content.AddAssetKind<AudioClip>([sounds, music](std::string_view name, std::string* error) {
        auto file = sounds / (std::string(name) + ".wav");
        std::error_code ec;
        // Sounds win over music when both have the name. The error_code overload keeps a failed
        // lookup from throwing: it counts as not found.
        if (!std::filesystem::exists(file, ec)) file = music / (std::string(name) + ".wav");
        if (!std::filesystem::exists(file, ec)) {
            if (error) *error = "no sound named \"" + std::string(name) + "\"";
            return std::shared_ptr<AudioClip>();
        }
        auto clip = audio::Clip::Open(file, error);  // decoded when first played
        return clip;
    });
}

}  // namespace engine

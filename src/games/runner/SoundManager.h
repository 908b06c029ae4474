#pragma once
// The runner's own sounds: its background music source and named effects played on the objects they belong to,
// with two mute switches that last as long as the app runs.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace PizzaRunner {

/// Plays the runner's music and effects by name.
class SoundManager : public engine::Component {
public:
    /// A named clip and how it plays.
    struct Sounds {
        static void Describe(engine::Type<Sounds>& type) {
            type.Field("name", &Sounds::name)
                .Field("clip", &Sounds::clip)
                .Field("loop", &Sounds::loop)
                .Field("pitch", &Sounds::pitch);
        }
        std::string name;
        std::shared_ptr<const engine::AudioClip> clip;
        bool loop = false;
        float pitch = 1;
    };

    static void Describe(engine::Type<SoundManager>& type);

    /// The first live sound manager.
    static engine::Handle<SoundManager> instance() { return instance_; }
    inline static bool muteBackgroundSound = false;
    inline static bool muteSoundEffects = false;

    void PlaySoundEffect(const std::string& name, engine::Object& target);
    void StopSoundEffect(const std::string& name, engine::Object& target);
    float GetSoundEffectLength(const std::string& name) const;
    void PlayBackgroundSound(int index);
    void MuteBackgroundSound();
    void UnmuteBackgroundSound();
    void muteSoundEffectsToggle();
    void HigherBackgroundSound(float HigherVolumeValue);
    void LowerBackgroundSound(float LowerVolumeValue);

    std::vector<Sounds> BackgroundSounds;
    std::vector<Sounds> SoundEffects;
    engine::Handle<engine::AudioSource> audioSource;

    /// The level the volume routines work around.
    static constexpr float kLevel = 0.4f;
    static constexpr float kRampSeconds = 2;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const Sounds* Find(const std::string& name) const;
    engine::Routine Raise(float target);
    engine::Routine Lower(float target);

    inline static engine::Handle<SoundManager> instance_;
    int sceneListener_ = 0;
    bool duplicate_ = false;
};

}  // namespace PizzaRunner

#pragma once
// Loads its sound by address once the object is first enabled and hands it to the audio source beside it, ready
// for whoever plays it; the load is let go when the object goes.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/data/Codec.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "utilities/AssetLoad.h"

namespace BexaCore3d::Utils {

class AudioSourceWrapper : public engine::Component {
public:
    static void Describe(engine::Type<AudioSourceWrapper>& type) {
        type.Field("_audioClip", &AudioSourceWrapper::_audioClip).Field("_isSfx", &AudioSourceWrapper::_isSfx);
    }

    /// The load in flight or done; empty before the object is first enabled.
    const utilities::LoadHandle<const engine::AudioClip>& Handle() const { return _handle; }

    engine::AssetAddress<engine::AudioClip> _audioClip;
    /// Kept with the scene; the sound goes through the source whatever it says.
    bool _isSfx = true;

protected:
    void Start() override { StartRoutine(Load()); }
    void OnDestroy() override;

private:
    engine::Routine Load();

    engine::Handle<engine::AudioSource> _audioSource;
    utilities::LoadHandle<const engine::AudioClip> _handle;
};

}  // namespace BexaCore3d::Utils

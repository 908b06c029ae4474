#include "games/interact3d/AudioSourceWrapper.h"

#include "engine/scene/Object.h"
#include "utilities/AssetLoadRunner.h"

namespace BexaCore3d::Utils {

engine::Routine AudioSourceWrapper::Load() {
    _audioSource = GetObject().GetComponent<engine::AudioSource>();
    auto load = std::make_shared<utilities::AssetLoad>();
    load->kind = typeid(engine::AudioClip);
    load->locations = {_audioClip.name};
    _handle = utilities::LoadHandle<const engine::AudioClip>(load);
    utilities::AssetLoadRunner::Instance().Fill(load, {});
    co_await _handle.Wait();
    // A failed load is logged by the runner and leaves the source as it was.
    if (auto clip = _handle.Result(); clip && _audioSource) _audioSource->clip = std::move(clip);
}

void AudioSourceWrapper::OnDestroy() {
    if (_handle) _handle.Raw()->Release();
}

}  // namespace BexaCore3d::Utils

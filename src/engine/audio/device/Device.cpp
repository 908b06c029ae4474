/*
 * Forwards each call to the Mixer made with the Device, which holds all the playing state and
 * lives as long as the Device does.
 */
#include "engine/audio/device/Device.h"

#include "engine/Services.h"
#include "engine/audio/device/Mixer_al.h"

namespace engine::audio {

// The services must hold an audio device before this is called.
Device& Device::Instance() { return *Services::Get().audio; }

Device::Device() : mixer_(std::make_unique<Mixer>()) {}
// Defined here because unique_ptr needs the complete Mixer to delete it.
Device::~Device() = default;

bool Device::Open(DeviceMode mode) { return mixer_->Open(mode); }
void Device::Close() { mixer_->Close(); }
bool Device::IsSilent() const { return mixer_->Mode() == DeviceMode::Silent; }
DeviceMode Device::Mode() const { return mixer_->Mode(); }
void Device::Update(float deltaSeconds) { mixer_->Update(deltaSeconds); }
void Device::StartCapture() { mixer_->StartCapture(); }
std::vector<float> Device::TakeCapture() { return mixer_->TakeCapture(); }
void Device::ReleaseIdleSounds() { mixer_->ReleaseIdleSounds(); }
void Device::SetPaused(bool paused) { mixer_->SetAppPaused(paused); }
void Device::SetPlayObserver(std::function<void(const Clip&, float)> observer) {
    mixer_->SetObserver(std::move(observer));
}

}  // namespace engine::audio

#include "games/recipe/CookingSoundsHandler.h"

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"

using Quibbo::Modules::AudioHandler::AudioHandler;

void CookingSoundsHandler::PlaySound(std::string clipName) {
    auto audio = AudioHandler::Instance();
    if (!audio) return;
    // Every entry of the name plays: a recipe may layer two clips under one name.
    for (const auto& entry : _soundsAsset)
        if (entry.audioClipName == clipName && entry.audioClip) audio->PlaySound(entry.audioClip);
}

void CookingSoundsHandler::StopSound() {
    if (auto audio = AudioHandler::Instance()) audio->StopSound();
}

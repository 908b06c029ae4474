/*
 * Begin sounds at once and Moved only after a pause; both go through Play, which restarts the
 * interval.
 */
#include "BexaBase/GameUtils/StrokeSound.h"

#include "Quibbo/PluginManager.h"

namespace BexaBase {

void StrokeSound::Begin(double now, const Clip& clip) { Play(now, clip); }

void StrokeSound::Moved(double now, const Clip& clip) {
    // A negative last_ means nothing has played yet, so a move sounds at once. After a sound at
    // 1.0, a move at 1.1 is silent and one at 1.25 plays.
    if (last_ < 0 || now - last_ >= kInterval) Play(now, clip);
}

void StrokeSound::Play(double now, const Clip& clip) {
    last_ = now;
    if (!PluginManager::Instance) return;
    if (clip)
        PluginManager::Instance->PlaySound(clip);
    else
        PluginManager::Instance->PlaySound(Quibbo::Modules::AudioHandler::CommonSound::Stroke);
}

}  // namespace BexaBase

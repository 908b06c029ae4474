/*
 * Plays the animation and sound found at the shared index, or neither when one of the lists is too
 * short.
 */
#include "games/decoration/DraggableHandler.h"

#include "SceneKit/EffectSound.h"
#include "platform/Log.h"

void DraggableHandler::PlayAnimation() {
    if (index < 0 || size_t(index) >= _animation.size() || size_t(index) >= _sounds.size()) {
        platform::Error("DraggableHandler on {}: no animation and sound at index {}", GetObject().Path(), index);
        return;
    }
    // Without an animator the sound still plays.
    if (_animator) _animator->Play(_animation[size_t(index)]);
    SceneKit::PlayEffectSound(_sounds[size_t(index)]);
}

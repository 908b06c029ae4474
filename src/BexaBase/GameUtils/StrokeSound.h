#pragma once
// The sound of a finger that paints, draws or traces: at the touch, then again now and then while it goes on.

#include <memory>

#include "engine/audio/AudioSource.h"

namespace BexaBase {

/// Plays a clip, or the app's common stroke sound for none, as a stroke begins and at most every kInterval seconds
/// while it moves on; a finger held still is silent.
class StrokeSound {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    static constexpr double kInterval = 0.2;

    void Begin(double now, const Clip& clip);
    void Moved(double now, const Clip& clip);

private:
    void Play(double now, const Clip& clip);
    double last_ = -1;
};

}  // namespace BexaBase

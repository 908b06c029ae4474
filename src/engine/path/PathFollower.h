#pragma once
// Moves its object along a path by distance, and says when it reaches the end.

#include "engine/data/Type.h"
#include "engine/path/Path.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace engine::path {

/// Travels `speed` units a second from `distance`; at the end it stops (or starts again when looping) and raises
/// `onEnd` once a lap. With `orientToPath` the object turns (about z) to face its direction of travel along +x; with
/// `alignToPath` it takes the path's whole pose, facing the way on along +z with its +y on the path's up, as a car
/// on a road does.
class PathFollower : public Component {
public:
    static void Describe(Type<PathFollower>& type) {
        type.Field("path", &PathFollower::path)
            .Field("speed", &PathFollower::speed)
            .Field("distance", &PathFollower::distance)
            .Field("loop", &PathFollower::loop)
            .Field("orientToPath", &PathFollower::orientToPath)
            .Field("alignToPath", &PathFollower::alignToPath)
            .Field("playing", &PathFollower::playing)
            .Field("onEnd", &PathFollower::onEnd)
            .Operation("Play", &PathFollower::Play)
            .Operation("Stop", &PathFollower::Stop)
            .Operation("Restart", &PathFollower::Restart);
    }

    void Play() { playing = true; }
    void Stop() { playing = false; }
    void Restart();
    /// Places the object at the current distance at once.
    void Place();

    Handle<Path> path;
    float speed = 1;
    float distance = 0;
    bool loop = false;
    bool orientToPath = false;
    bool alignToPath = false;
    bool playing = true;
    EventList<> onEnd;

protected:
    void Update() override;
};

}  // namespace engine::path

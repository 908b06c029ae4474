/*
 * Adds the road game's four components to the shared registry, each under its namespace-qualified
 * name. Register has to run before these names can be found there through these entries.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/road_drawing/InputHandler.h"
#include "games/road_drawing/LineGenerator.h"
#include "games/road_drawing/MovingObject.h"
#include "games/road_drawing/Segment.h"

namespace games::road_drawing {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<PathFollower3D::InputHandler>("PathFollower3D.InputHandler");
    registry.Add<PathFollower3D::LineGenerator>("PathFollower3D.LineGenerator");
    registry.Add<PathFollower3D::MovingObject>("PathFollower3D.MovingObject");
    registry.Add<PathFollower3D::Segment>("PathFollower3D.Segment");
}

}  // namespace games::road_drawing

/*
 * Gives the path controller its path and a fresh random speed first, then restarts it to begin the
 * ride.
 */
#include "BexaBase/GameTemplates/PathTapping/PathFollower.h"

#include "engine/scene/Random.h"

namespace BexaBase::GameTemplates::PathTapping {

void PathFollower::SetUpTheFollower(engine::Handle<engine::path::Path> path) {
    spline->path = path;
    spline->speed = engine::Random::Instance().Range(kMinSpeed, kMaxSpeed);
    spline->Restart();
}

}  // namespace BexaBase::GameTemplates::PathTapping

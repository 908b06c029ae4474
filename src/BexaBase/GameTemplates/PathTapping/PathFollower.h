#pragma once
// The base of anything a path game sends along a path.

#include "engine/data/Type.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace BexaBase::GameTemplates::PathTapping {

/// Rides `spline` (the path controller); what a tap and the end of the path do is the deriving game's.
class PathFollower : public engine::Component {
public:
    static constexpr float kMinSpeed = 6, kMaxSpeed = 10;

    /// Puts the controller on the path from its start at a random speed in [6, 10] units a second.
    virtual void SetUpTheFollower(engine::Handle<engine::path::Path> path);
    virtual void OnTap(engine::Handle<engine::SpriteRenderer> tapped) = 0;
    virtual void OnReachedEnd() = 0;

    engine::Handle<engine::path::PathFollower> spline;

protected:
    template <class T>
    static void DescribeBase(engine::Type<T>& type) {
        type.Field("spline", static_cast<engine::Handle<engine::path::PathFollower> T::*>(&T::spline))
            .Operation("OnTap", &T::OnTap)
            .Operation("OnReachedEnd", &T::OnReachedEnd);
    }
};

}  // namespace BexaBase::GameTemplates::PathTapping

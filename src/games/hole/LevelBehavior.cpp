/*
 * Publishes the field's centre, size and bounds as static values on waking; Init then lays out the
 * props and builds the ground. Each prop's fall leads back to OnPropEaten, which raises
 * OnLevelComplete once the count reaches the number laid out.
 */
#include "games/hole/LevelBehavior.h"

#include "engine/scene/Object.h"
#include "games/hole/GroundBehavior.h"
#include "games/hole/PropBehavior.h"

namespace Gulpfield3D {

void LevelBehavior::Describe(engine::Type<LevelBehavior>& type) {
    type.Field("groundMaterial", &LevelBehavior::groundMaterial)
        .Field("voidMaterial", &LevelBehavior::voidMaterial)
        .Field("_levelCenter", &LevelBehavior::_levelCenter)
        .Field("_levelSize", &LevelBehavior::_levelSize)
        .Field("OnLevelComplete", &LevelBehavior::OnLevelComplete)
        .Operation("Init", &LevelBehavior::Init)
        .Operation("InitProp", &LevelBehavior::InitProp);
}

void LevelBehavior::Awake() {
    levelCenter_ = _levelCenter;
    levelSize_ = _levelSize;
    // Half the size to either side of the centre: centre 0 and size 50 give -25 to 25.
    levelBounds_ = {_levelCenter.x - _levelSize.x / 2, _levelCenter.x + _levelSize.x / 2,
                    _levelCenter.y - _levelSize.y / 2, _levelCenter.y + _levelSize.y / 2};
}

void LevelBehavior::Init() {
    InitProp();
    engine::Object& ground = CreateObject("Ground Behavior");
    auto& behavior = ground.AddComponent<GroundBehavior>();
    groundBehavior = engine::Handle<GroundBehavior>(behavior);
    behavior.Init(kHoleResolution, groundMaterial, voidMaterial);
}

void LevelBehavior::InitProp() {
    propCount = 0;
    for (Prop& p : props) {
        p.prop->Init(p.position, p.rotation);
        ++propCount;
        // The listener holds a handle and tests it, so a prop that falls after the level is gone
        // does nothing.
        p.prop->OnFallCallback.AddListener([level = engine::Handle<LevelBehavior>(*this)] {
            if (level) level->OnPropEaten();
        });
    }
    collectedCount = 0;
}

void LevelBehavior::OnPropEaten() {
    ++collectedCount;
    // With three props, the third fall raises the event.
    if (collectedCount >= propCount) OnLevelComplete.Raise();
}

}  // namespace Gulpfield3D

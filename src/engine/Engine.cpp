#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace engine {

void RegisterEngineTypes() {
    auto& registry = Registry::Instance();
    Type<Object> object(registry.Add<Object>("Engine.Object"));
    object.Operation("SetActive", &Object::SetActive);
    animation::Register();
}

void InstallStages(World& world) {
    world.AddStage(Stage::Tweens, [&world] {
        tween::Runner::Instance().Step(world.Time().deltaTime, world.Time().unscaledDeltaTime);
    });
    animation::Install(world);
}

}  // namespace engine

/*
 * Gives scene objects small behaviours, run by a trigger contact, the start, or being shown and
 * hidden.
 */
#include "games/minigames/ToppingSceneParts.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace MiniGames {

void ObjectDestroyer::OnTriggerEnter2D(engine::physics2d::Collider2D& other) { Destroy(other.GetObject()); }

void ToppingCount::Start() { GetTransform().SetPosition({0, 0, 0}); }

void TestGamePlay::OnEnable() {
    // The scale is zeroed first, so the panel grows from nothing whatever size it was left at.
    GetTransform().SetLocalScale(glm::vec3(0));
    tween::Scale(engine::Handle<engine::Transform>(GetTransform()), 1.f, kSeconds).Ease(tween::InOutQuad);
}

void TestGamePlay::OnDisable() {
    tween::Scale(engine::Handle<engine::Transform>(GetTransform()), 0.f, kSeconds).Ease(tween::InOutQuad);
}

}  // namespace MiniGames

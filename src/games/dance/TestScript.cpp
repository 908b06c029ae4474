/*
 * Reloads the active scene or changes the spawner's mode, and does nothing when there is no scene
 * or spawner.
 */
#include "games/dance/TestScript.h"

#include "engine/scene/World.h"
#include "games/dance/Spawner.h"

namespace TapOnAnimation {

void TestScript::RestartGame() {
    if (engine::Scene* scene = ActiveScene()) LoadScene(scene->Name(), engine::LoadMode::Single);
}

void TestScript::SetType(int type) {
    // Cards already out are not touched.
    if (Spawner* spawner = Spawner::Instance()) spawner->TypeOfSpawner = Spawner::SpawnerType(type);
}

}  // namespace TapOnAnimation

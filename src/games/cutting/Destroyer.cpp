/*
 * Destroys the whole object behind a collider that enters the trigger.
 */
#include "games/cutting/Destroyer.h"

#include "engine/physics3d/Collider.h"

namespace CuttingGame {

void Destroyer::OnTriggerEnter(engine::physics3d::Collider& other) { Destroy(other.GetObject()); }

}  // namespace CuttingGame

#pragma once
// Registers the engine's own types and stages with a world.

namespace engine {

class World;

/// Registers the object's own operations and every engine component type (once per process is enough).
void RegisterEngineTypes();
/// Adds the engine's stages (tweens, ...) to a world.
void InstallStages(World& world);

}  // namespace engine

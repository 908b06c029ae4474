#pragma once
// Registers the drawing additions: paint surfaces, paths, line and mesh renderers, mesh colliders, scroll snapping.

namespace engine::paint {

void Register();

}  // namespace engine::paint

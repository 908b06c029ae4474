#pragma once
// The UI toolkit's part in the engine: its component types and its layout stage.

namespace engine {

class World;

/// Registers the UI component types, bases before the types that derive from them.
void RegisterUiTypes();
/// Adds the UI layout pass to a world's frame.
void InstallUi(World& world);

}  // namespace engine

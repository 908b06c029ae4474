#pragma once
// The 3D drawing module's hook-up with the engine and content.

namespace engine {
class Content;
}

namespace engine::render3d {

/// Registers the 3D drawing components and records.
void Register();
/// Teaches content to load "<name>.model.yaml" models.
void AddAssetKinds(Content& content);

}  // namespace engine::render3d

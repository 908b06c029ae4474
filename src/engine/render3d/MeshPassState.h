#pragma once
// What the 3D pass keeps between frames; the engine's services hold it.

#include <vector>

#include "engine/render/gfx/LitRenderer.h"

namespace engine::render3d {

struct MeshPassState {
    gfx::LitRenderer lit;
    bool failed = false;
    // Kept between frames so a steady scene allocates nothing.
    std::vector<gfx::LitItem> items;
    std::vector<gfx::LitMaterial> materials;
    std::vector<gfx::LitView> views;
    int drawCalls = 0;
};

}  // namespace engine::render3d

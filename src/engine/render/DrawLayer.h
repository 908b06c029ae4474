#pragma once
// Draw layers, back to front.

#include "engine/data/Codec.h"

namespace engine {

enum class DrawLayer { Background, Default, Midground, Foreground, Selection, UI, Overlay };

}  // namespace engine

GILVO_ENUM_NAMES(engine::DrawLayer, "Background", "Default", "Midground", "Foreground", "Selection", "UI", "Overlay")

#pragma once
// The draw layers the kit moves sprites between, and the physics layer its overlap tests run on.

#include <optional>
#include <string_view>

#include "engine/render/DrawLayer.h"

namespace BexaBase::GameUtils {

/// Names of the draw layers every 2D game relies on, back to front.
struct SortingLayers {
    static constexpr std::string_view Background = "Background";
    static constexpr std::string_view Midground = "Midground";
    static constexpr std::string_view Foreground = "Foreground";
    static constexpr std::string_view Selection = "Selection";  // a piece being dragged
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view Overlay = "Overlay";

    /// The draw layer of a name; none for a name the scenes do not know.
    static std::optional<engine::DrawLayer> Parse(std::string_view name);
    static std::string_view NameOf(engine::DrawLayer layer);
};

/// The physics layer of the kit's interaction colliders: overlap tests between kit objects never see other colliders.
struct InteractionLayer {
    static constexpr std::string_view Name = "Interaction Layer";
    static constexpr int Index = 10;
    static constexpr unsigned Mask = 1u << Index;
};

}  // namespace BexaBase::GameUtils

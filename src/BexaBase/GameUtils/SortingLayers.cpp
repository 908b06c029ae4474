/*
 * Turns draw layer names into enum values and back through the engine's name table, whose order
 * must match enum values counted from 0.
 */
#include "BexaBase/GameUtils/SortingLayers.h"

#include <iterator>

namespace BexaBase::GameUtils {

std::optional<engine::DrawLayer> SortingLayers::Parse(std::string_view name) {
    const auto& names = engine::EnumNames<engine::DrawLayer>::names;
    for (size_t i = 0; i < std::size(names); ++i)
        if (names[i] == name) return engine::DrawLayer(i);
    return std::nullopt;
}

// The index is not checked, so the layer must be one the table has a name for.
std::string_view SortingLayers::NameOf(engine::DrawLayer layer) {
    return engine::EnumNames<engine::DrawLayer>::names[size_t(layer)];
}

}  // namespace BexaBase::GameUtils

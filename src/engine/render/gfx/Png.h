#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::gfx {

/// Writes RGBA8 pixels, rows bottom-up, as a PNG: aside first, synced, then renamed into place.
bool WritePng(const std::filesystem::path& path, glm::ivec2 size, const std::vector<uint8_t>& rgbaBottomUp,
              std::string* error);

}  // namespace engine::gfx

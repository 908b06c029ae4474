#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::gfx {

/// RGBA8 pixels, rows bottom-up, encoded as a PNG file's bytes; none (with `error`) when they do not fit `size`.
/// Safe on any thread.
std::optional<std::string> EncodePng(glm::ivec2 size, const std::vector<uint8_t>& rgbaBottomUp, std::string* error);

/// Encodes the pixels and writes them through the file layer: aside, synced, then renamed into place, so a failed
/// write (a full disk) leaves the old file and answers false.
bool WritePng(const std::filesystem::path& path, glm::ivec2 size, const std::vector<uint8_t>& rgbaBottomUp,
              std::string* error);

}  // namespace engine::gfx

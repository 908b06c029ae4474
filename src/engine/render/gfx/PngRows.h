#pragma once
// Reading a PNG a row at a time, so a large picture can go to where it is needed without a whole copy on the way.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine::gfx {

/// Calls `row` with each row of the picture as 8-bit RGBA, straight alpha, top row first (index 0). Returns false,
/// with a reason, when the file cannot be read, does not have the size `width` x `height`, is interlaced (its rows
/// only come whole at the end) or breaks part way; rows given before a break stand as given.
bool ReadPngRows(const std::filesystem::path& png, int width, int height,
                 const std::function<void(int index, const uint8_t* rgba)>& row, std::string* error);

}  // namespace engine::gfx

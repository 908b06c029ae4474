#pragma once
// Private to the drawing back end: the pictures opened from their files.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <unordered_set>

namespace engine::gfx {
class Texture;
}

namespace engine::gfx::detail {

/// The pictures opened from their files, which may let go of what they hold; the engine's lasting services hold it.
struct FileTextures {
    std::mutex lock;
    std::unordered_set<const Texture*> all;
    std::atomic<uint64_t> period{1};
};

}  // namespace engine::gfx::detail

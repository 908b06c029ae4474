#pragma once
// Private to the drawing back end: GL headers and the lifetime of the one GL context.

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

namespace engine::gfx::detail {

/// Which context is live, and the texture names waiting to be freed in it; the engine's lasting services hold it.
struct ContextState {
    uint64_t live = 0;
    uint64_t lastId = 0;
    std::vector<unsigned> queuedTextures;
};

/// The id of the live context, or 0 when there is none. Ids are never reused, so a GL name tagged with an old id
/// belongs to a context that is gone along with everything it held.
uint64_t LiveContext();
void ContextCreated();
/// Frees what was queued for deletion while the context is still current, then forgets it.
void ContextDestroying();

/// Textures may die between a draw and the flush that uses them, so their names are freed only at a safe point.
void QueueTextureDeletion(unsigned name, uint64_t context);
void DeleteQueuedTextures();

}  // namespace engine::gfx::detail

#pragma once
// Private to the drawing back end: GL headers and the lifetime of the one GL context.

#include <GLES3/gl3.h>

#include <cstdint>

namespace engine::gfx::detail {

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

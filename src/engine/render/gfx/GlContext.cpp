/*
 * Tracks which GL context is live and holds texture deletions until they can run in it.
 */
#include "engine/render/gfx/context_gl.h"

#include <vector>

#include "engine/Services.h"

namespace engine::gfx::detail {
namespace {

ContextState& State() { return *LastingServices::Get().context; }

std::vector<unsigned>& QueuedTextures() { return State().queuedTextures; }

}  // namespace

uint64_t LiveContext() { return State().live; }

void ContextCreated() {
    QueuedTextures().clear();
    // Each context gets a new number, so textures of an earlier one can be told apart; 0 means
    // none is live.
    State().live = ++State().lastId;
}

// Must run while the context still exists, since it issues GL calls.
void ContextDestroying() {
    DeleteQueuedTextures();
    State().live = 0;
}

void QueueTextureDeletion(unsigned name, uint64_t context) {
    // A name from a dead context is dropped: in the live one the same number could belong to
    // another texture.
    if (name != 0 && context != 0 && context == State().live) QueuedTextures().push_back(name);
}

void DeleteQueuedTextures() {
    auto& names = QueuedTextures();
    if (names.empty() || State().live == 0) return;
    glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
    names.clear();
}

}  // namespace engine::gfx::detail

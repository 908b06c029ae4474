#include "engine/render/gfx/context_gl.h"

#include <vector>

namespace engine::gfx::detail {
namespace {

struct ContextState {
    uint64_t live = 0;
    uint64_t lastId = 0;
    std::vector<unsigned> queuedTextures;
};

// Every Texture touches this on construction, so it outlives static textures.
ContextState& State() {
    static ContextState state;
    return state;
}

std::vector<unsigned>& QueuedTextures() { return State().queuedTextures; }

}  // namespace

uint64_t LiveContext() { return State().live; }

void ContextCreated() {
    QueuedTextures().clear();
    State().live = ++State().lastId;
}

void ContextDestroying() {
    DeleteQueuedTextures();
    State().live = 0;
}

void QueueTextureDeletion(unsigned name, uint64_t context) {
    if (name != 0 && context != 0 && context == State().live) QueuedTextures().push_back(name);
}

void DeleteQueuedTextures() {
    auto& names = QueuedTextures();
    if (names.empty() || State().live == 0) return;
    glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
    names.clear();
}

}  // namespace engine::gfx::detail

#pragma once
// Private to the drawing back end: the GL side of Texture.

#include "engine/render/gfx/Texture.h"
#include "engine/render/gfx/context_gl.h"

namespace engine::gfx::detail {

/// Uploads a texture when it is new to the live context or changed, and binds it to unit 0.
struct TextureGl {
    /// True when binding would change what draws already queued with this texture would show.
    static bool NeedsUpdate(const Texture& texture) {
        return texture.pixelsDirty_ || texture.wrapDirty_ || texture.filterDirty_ ||
               texture.changed_[0] < texture.changed_[2] || texture.glContext_ != LiveContext();
    }
    /// Returns the GL name, which stays valid until the next DeleteQueuedTextures even if the texture dies.
    static GLuint Bind(const Texture& texture);
};

}  // namespace engine::gfx::detail

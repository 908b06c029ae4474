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
    /// Sends the rectangle `changed` (x0, y0, x1, y1) of the held pixels, all of it when the pixels are dirty.
    static void Upload(const Texture& texture, const int* changed);
    /// Sends the whole picture straight from its file, a strip of rows at a time, and makes its touch mask on the
    /// way; false when the file cannot be read that way (the caller decodes it whole instead).
    static bool Stream(const Texture& texture);
    /// Stamps the texture as drawn in the current period of use.
    static void Touch(const Texture& texture);
    /// Returns the GL name, which stays valid until the next DeleteQueuedTextures even if the texture dies.
    static GLuint Bind(const Texture& texture);
};

}  // namespace engine::gfx::detail

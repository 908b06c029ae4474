/*
 * Does all its work in the constructor: it clears unwanted pixels in its own copy of the bytes and
 * builds a new texture from them, leaving the source unchanged.
 */
#include "tracing/Coloring/FilterTexture.h"

namespace BexaBase::Core::GameTemplates::Coloring {

FilterTexture::FilterTexture(const engine::gfx::Texture& texture, glm::u8vec4 colour, int tolerance) {
    std::vector<uint8_t> px = texture.Pixels();
    for (size_t i = 0; i < px.size(); i += 4) {
        bool keep = true;
        for (int k = 0; k < 4 && keep; ++k) {
            const int p = px[i + size_t(k)], c = colour[k];
            // Both bounds are exclusive: 100 with tolerance 10 keeps 91 to 109, and tolerance 0
            // keeps nothing.
            keep = c - tolerance < p && p < c + tolerance;
        }
        if (!keep) px[i] = px[i + 1] = px[i + 2] = px[i + 3] = 0;
    }
    _textureCopy = engine::gfx::Texture::FromPixels(texture.Width(), texture.Height(), std::move(px));
    _textureCopy->SetMipmaps(false);
}

}  // namespace BexaBase::Core::GameTemplates::Coloring

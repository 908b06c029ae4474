#pragma once
// A copy of a picture that keeps only the pixels near one colour.

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/gfx/Texture.h"

namespace BexaBase::Core::GameTemplates::Coloring {

/// A pixel survives when each of its four channels lies strictly within `tolerance` of the colour's; any other
/// becomes transparent black. The copy has no mipmaps and lives until Dispose (or the filter's end).
class FilterTexture {
public:
    FilterTexture(const engine::gfx::Texture& texture, glm::u8vec4 colour, int tolerance);

    /// The filtered copy; null after Dispose. Callers may hand it on as a sprite's texture.
    const std::shared_ptr<engine::gfx::Texture>& GetTexture() const { return _textureCopy; }
    void Dispose() { _textureCopy.reset(); }

private:
    std::shared_ptr<engine::gfx::Texture> _textureCopy;
};

}  // namespace BexaBase::Core::GameTemplates::Coloring

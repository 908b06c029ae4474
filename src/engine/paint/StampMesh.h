#pragma once
// Quads for stamping a brush along lines into a render texture, split so no draw holds too many.

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::paint {

/// Stamps of `stampSize` (image pixels) in an image of `imageSize` pixels, laid out in the unit square.
class StampMesh {
public:
    /// One draw holds at most this many stamps (16-bit indices reach 65536 vertices).
    static constexpr size_t kMaxStamps = 16384;

    StampMesh(glm::vec2 stampSize, glm::vec2 imageSize) : stampSize_(stampSize), imageSize_(imageSize) {}

    /// One stamp at an image point.
    void Add(glm::vec2 at);
    /// Stamps every `spacing` pixels from a towards b, b itself left out; a segment of no length gets one stamp.
    void AddLine(glm::vec2 a, glm::vec2 b, float spacing);
    /// The same for each segment of a polyline; its last point is left out.
    void AddPolyline(const std::vector<glm::vec2>& points, float spacing);

    size_t Stamps() const;
    /// The stamps so far as meshes of at most kMaxStamps each, in order; the builder starts empty again.
    std::vector<std::shared_ptr<Mesh>> Take();

private:
    Mesh& Current();
    glm::vec2 stampSize_;
    glm::vec2 imageSize_;
    std::vector<std::shared_ptr<Mesh>> meshes_;
};

}  // namespace engine::paint

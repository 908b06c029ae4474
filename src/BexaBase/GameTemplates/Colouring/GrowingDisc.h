#pragma once
// The growing disc of a bucket fill: it starts small at the touch and grows a little every frame until its last
// ring reaches the farthest corner of the area, painting only the new ring each time.

#include <glm/glm.hpp>

namespace BexaBase::Core::GameTemplates::Coloring {

class PaintBoard;

class GrowingDisc {
public:
    /// The first size, in world units.
    static constexpr float kStartSize = 0.0141844f;

    /// `touch` is the touched pixel and `areaMin`, `areaMax` the corners of the area around it, in pixels. The
    /// disc grows by `stepSize` world units over each fill duration and stops at `fullSize`; its radius then is
    /// half the full size at `pixelsPerUnit`, or the distance to the farthest corner if that is further.
    GrowingDisc(glm::ivec2 touch, glm::ivec2 areaMin, glm::ivec2 areaMax, float fullSize, float stepSize,
                float pixelsPerUnit);

    bool Growing() const { return size_ < fullSize_; }
    float FullSize() const { return fullSize_; }
    glm::vec2 Centre() const { return centre_; }

    /// Grows by one frame of `deltaTime` seconds of a fill lasting `duration` seconds; the size reached, at most
    /// the full one.
    float Grow(float deltaTime, float duration);
    /// Paints the ring out to the radius of `size` with the board's brush.
    void Paint(PaintBoard& board, float size);

private:
    glm::vec2 centre_;
    float fullSize_, stepSize_, finalRadius_;
    float size_ = kStartSize;
    float painted_ = 0;  // the radius painted so far, in pixels
};

}  // namespace BexaBase::Core::GameTemplates::Coloring

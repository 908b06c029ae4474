/*
 * Turns elapsed time into the rings of a circular fill. Grow advances a size in world units, and
 * Paint maps it linearly to a pixel radius and remembers that radius as the next ring's inner
 * edge.
 */
#include "BexaBase/GameTemplates/Colouring/GrowingDisc.h"

#include <algorithm>
#include <cmath>

#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"

namespace BexaBase::Core::GameTemplates::Coloring {

GrowingDisc::GrowingDisc(glm::ivec2 touch, glm::ivec2 areaMin, glm::ivec2 areaMax, float fullSize, float stepSize,
                         float pixelsPerUnit)
    : centre_{float(touch.x) + 0.5f, float(touch.y) + 0.5f}, fullSize_(fullSize), stepSize_(stepSize) {
    // The last ring reaches the area's farthest corner from the touch, so the whole area is filled.
    const float corner = std::hypot(float(std::max(touch.x - areaMin.x, areaMax.x - touch.x)),
                                    float(std::max(touch.y - areaMin.y, areaMax.y - touch.y))) +
                         1;
    // Touch (10, 10) in an area from (0, 0) to (40, 50) gives a corner of hypot(30, 40) + 1 = 51
    // pixels.
    finalRadius_ = std::max(fullSize * pixelsPerUnit * 0.5f, corner);
}

float GrowingDisc::Grow(float deltaTime, float duration) {
    size_ += stepSize_ * deltaTime / std::max(1e-3f, duration);
    // size_ itself may pass fullSize_, which ends Growing(); the cap makes the last radius
    // finalRadius_.
    return std::min(size_, fullSize_);
}

void GrowingDisc::Paint(PaintBoard& board, float size) {
    const float radius = size / fullSize_ * finalRadius_;
    board.Painter()->Disc(centre_, radius, board.CurrentBrush(), painted_);
    painted_ = radius;
}

}  // namespace BexaBase::Core::GameTemplates::Coloring

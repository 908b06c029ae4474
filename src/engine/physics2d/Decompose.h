#pragma once
// Splits a simple polygon outline, concave or convex, into convex pieces of bounded size.

#include <glm/glm.hpp>
#include <vector>

namespace engine::physics2d {

/// The largest number of corners one convex piece may have.
inline constexpr int kMaxPieceCorners = 8;

/// Ear-clips the outline into triangles, then merges neighbours while the result stays convex. Pieces are
/// counter-clockwise; duplicate and collinear corners are dropped; an outline with no area gives none.
std::vector<std::vector<glm::vec2>> DecomposeConvex(std::vector<glm::vec2> outline);

/// Twice the signed area; positive for counter-clockwise outlines.
float SignedArea2(const std::vector<glm::vec2>& outline);

}  // namespace engine::physics2d

#pragma once
// The 2D geometry under the cut's caps: signed area, orientation, a point-in-polygon test by summed angles, and
// ear clipping. A polygon is a run of points closed from the last back to the first; x right, y up.

#include <future>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Cancellation.h"

namespace CuttingGame::Extensions::MathExtensions::Geometry {

float Cross(glm::vec2 a, glm::vec2 b);
/// Positive for a clockwise polygon, 0 for an empty one.
float GetPolygonSignedArea(const std::vector<glm::vec2>& polygon);
bool IsPolygonClockwiseOrientated(const std::vector<glm::vec2>& polygon);
/// By the angles the edges subtend: about ±360 degrees inside and 0 outside. A point on an edge counts as inside a
/// counter-clockwise polygon and outside a clockwise one.
bool IsPointInPolygon(const std::vector<glm::vec2>& polygon, glm::vec2 point);
/// Indices into the polygon, three a triangle, each triangle clockwise or flat. Needs at least three points.
std::vector<int> TriangulateNonConvexPolygon(const std::vector<glm::vec2>& polygon,
                                             const engine::CancellationToken& token);
/// The same on a worker thread; a token cancelled already fails here.
std::future<std::vector<int>> TriangulateNonConvexPolygonAsync(std::vector<glm::vec2> polygon,
                                                               engine::CancellationToken token);

}  // namespace CuttingGame::Extensions::MathExtensions::Geometry

#pragma once
// Where a screen point falls on a painted sprite's picture.

#include <glm/glm.hpp>

namespace engine {
class Object;
}  // namespace engine

namespace engine::paint {

/// The pixel of a picture `pictureSize` pixels large, shown by `object`'s sprite renderer, under a screen point seen
/// through the main camera. False with no sprite or camera; false too when the point is off the sprite, though the
/// pixel is still set then (for a stroke that runs off the page).
bool SpritePixelAt(const Object& object, glm::vec2 screen, glm::vec2 pictureSize, glm::vec2& pixel);

}  // namespace engine::paint

/*
 * Maps a screen point through the main camera into the sprite's local space, then to a fraction of
 * its picture and on to pixels.
 */
#include "engine/paint/SpritePixel.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine::paint {

bool SpritePixelAt(const Object& object, glm::vec2 screen, glm::vec2 pictureSize, glm::vec2& pixel) {
    const auto* renderer = object.GetComponent<SpriteRenderer>();
    Camera* camera = Camera::Main();
    if (!renderer || !renderer->sprite || !camera) return false;
    const glm::vec3 local = object.GetTransform().InverseTransformPoint(camera->ScreenToWorld(screen));
    const glm::vec2 size = renderer->size.x > 0 && renderer->size.y > 0 ? renderer->size : renderer->sprite->Size();
    // The pivot is the local origin's place in the picture: with size 4 and pivot 0.5, local x 1
    // gives 0.75, pixel 384 of 512.
    const glm::vec2 uv = glm::vec2(local) / size + renderer->sprite->pivot;
    pixel = uv * pictureSize;
    return uv.x >= 0 && uv.y >= 0 && uv.x <= 1 && uv.y <= 1;
}

}  // namespace engine::paint

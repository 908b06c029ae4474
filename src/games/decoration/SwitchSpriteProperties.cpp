/*
 * Collects sprite renderers and UI images from the listed objects at start, then applies a picture
 * or colour to both lists on request.
 */
#include "games/decoration/SwitchSpriteProperties.h"

void SwitchSpriteProperties::Start() {
    for (const auto& object : _spriteObjects) {
        // An empty slot in the list is skipped without affecting the others.
        if (!object) continue;
        if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) _spriteRenderers.emplace_back(renderer);
        if (auto* image = object->GetComponent<engine::Image>()) _images.emplace_back(image);
    }
}

void SwitchSpriteProperties::SwitchSpritesInAllSpriteRenderers(std::shared_ptr<const engine::Sprite> newSprite) {
    // Each handle is tested because a collected component may be gone by now.
    for (const auto& renderer : _spriteRenderers)
        if (renderer) renderer->sprite = newSprite;
    for (const auto& image : _images)
        if (image) image->sprite = newSprite;
}

void SwitchSpriteProperties::SwitchColorsInAllSpriteRenderers() {
    for (const auto& renderer : _spriteRenderers)
        if (renderer) renderer->color = _newColor;
    for (const auto& image : _images)
        if (image) image->color = _newColor;
}

/*
 * Declares a group switcher with configured inputs and two lists of targets derived from them.
 * Start must run before either switch operation has anything to act on; the picture comes with the
 * call, the colour from a field.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

/// Gives a group of sprites and images one new picture or colour.
class SwitchSpriteProperties : public engine::Component {
public:
    static void Describe(engine::Type<SwitchSpriteProperties>& type) {
        type.Field("_spriteObjects", &SwitchSpriteProperties::_spriteObjects)
            .Field("_newColor", &SwitchSpriteProperties::_newColor)
            .Operation("SwitchSpritesInAllSpriteRenderers", &SwitchSpriteProperties::SwitchSpritesInAllSpriteRenderers)
            .Operation("SwitchColorsInAllSpriteRenderers", &SwitchSpriteProperties::SwitchColorsInAllSpriteRenderers);
    }

    void SwitchSpritesInAllSpriteRenderers(std::shared_ptr<const engine::Sprite> newSprite);
    void SwitchColorsInAllSpriteRenderers();

    // Read only in Start, so objects added to it later are not picked up.
    std::vector<engine::Handle<engine::Object>> _spriteObjects;
    // Applied only when the colour operation is called; the default is all ones.
    glm::vec4 _newColor{1};
    std::vector<engine::Handle<engine::SpriteRenderer>> _spriteRenderers;
    std::vector<engine::Handle<engine::Image>> _images;

protected:
    void Start() override;
};

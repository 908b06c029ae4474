#pragma once

#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace BexaBase::GameUtils {

/// Stretches a backdrop sprite to fill the screen exactly, its aspect ratio not kept.
class ScaleSpriteToScreen : public engine::Component {
public:
    static void Describe(engine::Type<ScaleSpriteToScreen>& type);

    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    float scaleFactor = 1;

protected:
    void Start() override;
};

}  // namespace BexaBase::GameUtils

#pragma once
// Keeps a sprite mask acting on exactly one sprite's sorting order, wherever that sprite is sorted.

#include "engine/data/Type.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::Utilities {

/// On an object with a sprite mask: late in each frame the mask's range becomes its target's layer and order.
class SpriteMaskManager : public engine::Component {
public:
    static void Describe(engine::Type<SpriteMaskManager>& type) {
        type.Field("_maskTarget", &SpriteMaskManager::_maskTarget)
            .Operation("SetMaskTarget", &SpriteMaskManager::SetMaskTarget);
    }

    void SetMaskTarget(engine::Handle<engine::SpriteRenderer> target) { _maskTarget = std::move(target); }

    engine::Handle<engine::SpriteRenderer> _maskTarget;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::SpriteMask> _spriteMask;
};

}  // namespace BexaBase::GameTemplates::Utilities

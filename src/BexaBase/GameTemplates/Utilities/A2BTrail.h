#pragma once
// A trail that flies from one object to another in about a second, on an arc about the world origin.

#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Utilities {

/// Starts at `_fromTransform`, under its parent, and flies to the given object.
class A2BTrail : public engine::Component {
public:
    static void Describe(engine::Type<A2BTrail>& type) {
        type.Field("_fromTransform", &A2BTrail::_fromTransform).Operation("MoveTo", &A2BTrail::MoveTo);
    }

    void MoveTo(engine::Handle<engine::Transform> to);

    engine::Handle<engine::Transform> _fromTransform;

private:
    void PlaceAtStart();
    engine::Routine Fly(engine::Handle<engine::Transform> to);
};

/// Puts one sprite on many renderers (the pieces of a simple jigsaw).
class ApplySprites : public engine::Component {
public:
    static void Describe(engine::Type<ApplySprites>& type);

    void AddSpritesOnObjects();

    std::shared_ptr<const engine::Sprite> puzzleSprite;
    std::vector<engine::Handle<engine::SpriteRenderer>> puzzlePieces;
};

}  // namespace BexaBase::GameTemplates::Utilities

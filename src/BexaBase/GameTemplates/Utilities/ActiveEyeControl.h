#pragma once
// Passes a forced look on to whichever pair of eyes is active on a head.

#include "BexaBase/GameTemplates/GenericCreator/CharacterEyeFollow.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Utilities {

/// Finds the active eyes under the head on request and makes them look at a target.
class ActiveEyeControl : public engine::Component {
public:
    static void Describe(engine::Type<ActiveEyeControl>& type);

    void GetActiveEye();
    /// Nothing until GetActiveEye has found eyes.
    void ForceLookAt(engine::Handle<engine::Transform> target);
    GenericCreator::CharacterEyeFollow* ActiveEye() const { return _activeEye.TryGet(); }

    engine::Handle<engine::Transform> _headParentTransform;

private:
    engine::Handle<GenericCreator::CharacterEyeFollow> _activeEye;
};

}  // namespace BexaBase::GameTemplates::Utilities

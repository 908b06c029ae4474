/*
 * Looks up a pair of eyes below the head on request and keeps a handle to it, through which forced
 * looks are passed. The search is not repeated by itself, so GetActiveEye has to run again once
 * other eyes take over.
 */
#include "BexaBase/GameTemplates/Utilities/ActiveEyeControl.h"

#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::Utilities {

void ActiveEyeControl::Describe(engine::Type<ActiveEyeControl>& type) {
    type.Field("_headParentTransform", &ActiveEyeControl::_headParentTransform)
        .Operation("GetActiveEye", &ActiveEyeControl::GetActiveEye)
        .Operation("ForceLookAt", &ActiveEyeControl::ForceLookAt);
}

void ActiveEyeControl::GetActiveEye() {
    // Cleared first, so that a missing head or a search without result leaves no eyes rather than
    // the earlier ones.
    _activeEye.Reset();
    if (!_headParentTransform) return;
    if (auto* eye = _headParentTransform->GetObject().GetComponentInChildren<GenericCreator::CharacterEyeFollow>())
        _activeEye = engine::Handle<GenericCreator::CharacterEyeFollow>(eye);
}

void ActiveEyeControl::ForceLookAt(engine::Handle<engine::Transform> target) {
    if (_activeEye) _activeEye->ForceLookAt(std::move(target));
}

}  // namespace BexaBase::GameTemplates::Utilities

#pragma once
// The dressed character's animator, played by name from bindings.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::TapDressUp {

/// Takes the first animator among its children before the first frame.
class DressUpCharacterController : public engine::Component {
public:
    static void Describe(engine::Type<DressUpCharacterController>& type) {
        type.Operation("PlayAnimation", &DressUpCharacterController::PlayAnimation);
    }

    /// Plays the state unless the animator is already in it.
    void PlayAnimation(const std::string& animId);

protected:
    void Start() override;

private:
    engine::Handle<engine::Animator> _anim;
};

}  // namespace BexaBase::GameTemplates::TapDressUp

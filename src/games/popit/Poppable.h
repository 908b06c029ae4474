#pragma once
// A bubble of the pop-it toy: a tap pops it with a burst and presses it in by its mesh's blend shape.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace Popit3D {

class PopableObjectManager;

/// On each bubble, under its toy; the bubble's renderer and collider are on the same object.
class Poppable : public engine::Component {
public:
    static void Describe(engine::Type<Poppable>& type);

    /// Pops a ready bubble; nothing when it is popped already or switched off.
    void PopIt();
    bool Popped() const { return _isInvoked; }
    /// Back to ready over `duration` seconds, stopping a pop still under way; it takes no tap until then.
    void Reset(float duration);
    float Weight() const;

    int _blendShapeIndex = 0;
    float _blendShapeTarget = 100;
    float _duration = 1;
    bool _playVfx = true;
    glm::vec3 _vfxOffset{0};
    engine::Handle<PopableObjectManager> myManager;
    engine::EventList<> Pop;

protected:
    void Awake() override;

private:
    void SetWeight(float weight);
    void SetColliderEnabled(bool enabled);
    engine::Routine PopAnimation();
    engine::Routine ResetAnimation(float time);

    bool _isInvoked = false;
    engine::Handle<engine::render3d::MeshRenderer3D> _skinnedMeshRenderer;
    float _defaultBlendShape = 0;
    engine::RoutineHandle popping_, resetting_;
};

}  // namespace Popit3D

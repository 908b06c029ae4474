#pragma once
// Surprise eggs made of shell pieces: the first tap on an egg throws off its upper pieces, the second its lower ones.

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace SurpriseEgg {

/// One egg: the collider a tap meets, its two sets of shell pieces, and how hard each set is thrown.
struct EggPieceGroup {
    static void Describe(engine::Type<EggPieceGroup>& type);

    engine::Handle<engine::physics3d::Collider> Trigger;
    engine::Handle<engine::Transform> UpperGroupForceDirection;
    engine::Handle<engine::Transform> LowerGroupForceDirection;
    float UpperGroupForce = 1;
    float LowerGroupForce = 1;
    glm::vec3 Torque{0};
    std::vector<engine::Handle<engine::physics3d::Rigidbody>> UpperGroup;
    std::vector<engine::Handle<engine::physics3d::Rigidbody>> LowerGroup;
    int Count = 0;
};

/// Holds every shell piece still, as a trigger on a sleeping kinematic body, until its egg is tapped open.
class SurpriseEggManager : public engine::Component {
public:
    static void Describe(engine::Type<SurpriseEggManager>& type);
    static constexpr float kAtCentre = 1e-5f;

    /// A tap that met `trigger`: the egg it opens throws its next set of pieces; an open egg takes no more.
    void OnClick(engine::physics3d::Collider& trigger);
    const std::vector<EggPieceGroup>& Groups() const { return _eggPieceGroups; }

    std::vector<EggPieceGroup> _eggPieceGroups;
    engine::EventList<> PointerClickEvent;

protected:
    void Start() override;

private:
    void Throw(const std::vector<engine::Handle<engine::physics3d::Rigidbody>>& pieces, const engine::Transform* from,
               float force, glm::vec3 torque);

    engine::Handle<engine::Camera> _mainCamera;
};

}  // namespace SurpriseEgg

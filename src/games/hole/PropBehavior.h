#pragma once
// A thing standing on the field: held still until the hole reaches it while its kind is the one being eaten, then
// left to physics; once below the ground it counts as eaten, answers with a sound and goes.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace Gulpfield3D {

class PropBehavior : public engine::Component {
public:
    static void Describe(engine::Type<PropBehavior>& type);

    /// Within this share of the hole's squared radius the hole has reached a prop (about 1.049 radii).
    static constexpr float kReachShare = 1.1f;
    /// Anywhere below this height an active prop has fallen in.
    static constexpr float kEatenHeight = -0.75f;
    static constexpr float kHideSeconds = 1;

    void Init(glm::vec3 position, glm::quat rotation);
    /// Back to its start pose, held still with its colliders off.
    void ResetPosition();
    /// Scaled so the largest side of what it draws is one unit.
    void Shrink();

    bool IsActive() const { return isActive_; }
    bool IsEaten() const { return isEaten_; }

    engine::Handle<engine::physics3d::Rigidbody> Rigidbody;
    std::vector<engine::Handle<engine::physics3d::Collider>> colliders;
    engine::Handle<engine::render3d::MeshRenderer3D> meshRenderer;
    std::string _propTag;
    std::shared_ptr<const engine::AudioClip> _fallAudio;
    engine::Handle<engine::ParticleSystem> _fallEfx;
    engine::EventList<> OnFallCallback;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Fall();
    void SetColliders(bool enabled);

    glm::vec3 _position{0};
    glm::quat _rotation{1, 0, 0, 0};
    bool isActive_ = false;
    bool isEaten_ = false;
};

}  // namespace Gulpfield3D

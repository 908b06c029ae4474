#pragma once
// The finger's blade in the fruit game: it follows the finger while it is down and leaves a trail.

#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/EventList.h"
#include "utilities/SingletonComponent.h"

namespace BexaBase::GameTemplates::FruitSlicing {

/// One per scene. A press starts a cut where the finger lands, with the collider off so that the jump there cuts
/// nothing; moving the finger cuts; lifting it ends the cut and lets the trail fade where it is for 2 s.
class FNBlade : public utilities::SingletonComponent<FNBlade> {
public:
    static constexpr float kTrailSeconds = 2;

    static void Describe(engine::Type<FNBlade>& type);

    void StartCutting();
    void UpdateCut();
    void StopCutting();
    /// Told by a fruit when this blade cuts it.
    void Sliced() { onFruitSliced.Raise(); }

    engine::Handle<engine::Object> bladeTrailTemplate;
    bool IsCutting = false;
    engine::Handle<engine::physics2d::CircleCollider2D> bladeCollider;
    engine::EventList<> onFruitSliced;

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 PointerWorldPoint() const;

    engine::Handle<engine::Object> _currentBladeTrail;
    engine::Handle<engine::physics2d::Rigidbody2D> _rb;
    engine::Handle<engine::Camera> _cam;
    glm::vec2 _pointer{0};
};

}  // namespace BexaBase::GameTemplates::FruitSlicing

#pragma once
// Four walls just outside the screen's edges, so that what bounces inside stays in view.

#include <map>
#include <string>

#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "utilities/SingletonComponent.h"

namespace BexaBase::GameTemplates::DragAndBounce {

/// One per scene. The walls are 4 units thick with their inner faces on the screen's edges (the top one higher by
/// `_TopColliderExtraOffset`); the side walls are 8 units taller than the screen.
class ScreenColliderHandler : public utilities::SingletonComponent<ScreenColliderHandler> {
public:
    enum class Side { Top = 0, Bottom = 1, Right = 2, Left = 3 };
    static constexpr float kWallOffset = 2, kWallThickness = 4;
    static constexpr const char* kWallTag = "Wall";

    static void Describe(engine::Type<ScreenColliderHandler>& type);

    void SetScreenBoundariesColliderMaterial(const engine::physics2d::PhysicsMaterial2D& material);
    void SetColliderActive(Side side, bool on);
    void MoveCollider(Side side, float by);
    /// The world point under a screen point, kept a unit inside the screen's edges.
    static glm::vec3 GetInputPositionWithinScreenBounds(glm::vec2 screen);
    engine::physics2d::BoxCollider2D* Wall(Side side) const;

    float _TopColliderExtraOffset = 0;
    std::string tagOnColliders;

protected:
    void Awake() override;

private:
    void MakeWall(Side side, const char* name, glm::vec3 at, glm::vec2 size);

    engine::Handle<engine::Transform> _edgeParentTransform;
    float _screenXDistance = 0, _screenYDistance = 0;
    std::map<Side, engine::Handle<engine::physics2d::BoxCollider2D>> _colliderDict;
};

}  // namespace BexaBase::GameTemplates::DragAndBounce

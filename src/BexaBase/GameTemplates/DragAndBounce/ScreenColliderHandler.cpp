/*
 * Builds four box walls around the camera's view and lets other code adjust them. Awake measures
 * the screen, and MakeWall creates each wall and stores it by side in _colliderDict. The other
 * wall methods work through that map, so they have no effect before Awake.
 * GetInputPositionWithinScreenBounds is independent of the walls and measures the screen anew on
 * each call.
 */
#include "BexaBase/GameTemplates/DragAndBounce/ScreenColliderHandler.h"

#include <algorithm>

#include "BexaBase/GameTemplates/DragAndBounce/RigidBodyCollisions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "platform/Log.h"
#include "utilities/ScreenBoundsManager.h"

namespace BexaBase::GameTemplates::DragAndBounce {

void ScreenColliderHandler::Describe(engine::Type<ScreenColliderHandler>& type) {
    type.Field("_TopColliderExtraOffset", &ScreenColliderHandler::_TopColliderExtraOffset)
        .Field("tagOnColliders", &ScreenColliderHandler::tagOnColliders);
}

void ScreenColliderHandler::Awake() {
    // This override replaces the base Awake, so the singleton's own setup has to be called
    // explicitly.
    SingletonComponent::Awake();
    engine::Object& parent = CreateObject("Walls Parent", &GetTransform());
    parent.GetTransform().SetPosition({0, 0, 0});
    _edgeParentTransform = engine::Handle<engine::Transform>(&parent.GetTransform());
    const float x = _screenXDistance = utilities::ScreenBoundsManager::GetScreenHalfWidth();
    const float y = _screenYDistance = utilities::ScreenBoundsManager::CameraOrthographicSize();
    platform::Log("Screen X Distance = {}", x);
    platform::Log("Screen Y Distance = {}", y);
    const float o = kWallOffset, w = kWallThickness;
    // With a half height of 5 and no extra offset, the centre is at 7 and the 4 unit thickness
    // puts the inner face at 5, the screen's edge. The offset is read only here, so it must be set
    // before Awake.
    MakeWall(Side::Top, "Top Edge", {0, y + o + _TopColliderExtraOffset, 0}, {2 * x, w});
    MakeWall(Side::Bottom, "Bottom Edge", {0, -(y + o), 0}, {2 * x, w});
    // Side walls reach 4 units past the top and bottom edges, level with the outer faces of the
    // other two walls, which closes the corners. A top offset above 4 would lift the top wall
    // clear of them and leave a gap.
    MakeWall(Side::Left, "Left Edge", {-(x + o), 0, 0}, {w, 2 * y + 8});
    MakeWall(Side::Right, "Right Edge", {x + o, 0, 0}, {w, 2 * y + 8});
}

void ScreenColliderHandler::MakeWall(Side side, const char* name, glm::vec3 at, glm::vec2 size) {
    engine::Object& wall = CreateObject(name, _edgeParentTransform.TryGet());
    wall.GetTransform().SetPosition(at);
    auto& box = wall.AddComponent<engine::physics2d::BoxCollider2D>();
    box.size = size;
    // The reporter with this tag lets bodies whose own reporter has the same tag notice contact
    // with the wall.
    wall.AddComponent<RigidBodyCollisions>().SetTag(tagOnColliders);
    _colliderDict[side] = engine::Handle<engine::physics2d::BoxCollider2D>(&box);
}

engine::physics2d::BoxCollider2D* ScreenColliderHandler::Wall(Side side) const {
    const auto found = _colliderDict.find(side);
    return found == _colliderDict.end() ? nullptr : found->second.TryGet();
}

void ScreenColliderHandler::SetScreenBoundariesColliderMaterial(const engine::physics2d::PhysicsMaterial2D& material) {
    for (auto& [side, wall] : _colliderDict)
        if (wall) wall->material = material;
}

void ScreenColliderHandler::SetColliderActive(Side side, bool on) {
    if (auto* wall = Wall(side)) wall->SetEnabled(on);
}

void ScreenColliderHandler::MoveCollider(Side side, float by) {
    auto* wall = Wall(side);
    if (!wall) return;
    engine::Transform& t = wall->GetTransform();
    const bool sideways = side == Side::Left || side == Side::Right;
    // The shift is in world units and adds up over calls. A positive value means right or up, so
    // moving the left or bottom wall outwards takes a negative one.
    t.SetPosition(t.Position() + (sideways ? glm::vec3(by, 0, 0) : glm::vec3(0, by, 0)));
}

glm::vec3 ScreenColliderHandler::GetInputPositionWithinScreenBounds(glm::vec2 screen) {
    const engine::Camera* camera = engine::Camera::Main();
    glm::vec3 at = camera ? camera->ScreenToWorld(screen) : glm::vec3(screen, 0);
    const float x = utilities::ScreenBoundsManager::GetScreenHalfWidth() - 1;
    const float y = utilities::ScreenBoundsManager::CameraOrthographicSize() - 1;
    // With a half width of 5 the limit is 4, so x = 6.5 becomes 4. Both half sizes must be at
    // least 1, because std::clamp needs its lower bound not to exceed the upper. The limits assume
    // a view centred on the origin.
    return {std::clamp(at.x, -x, x), std::clamp(at.y, -y, y), 0};
}

}  // namespace BexaBase::GameTemplates::DragAndBounce

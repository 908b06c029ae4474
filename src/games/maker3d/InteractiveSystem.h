#pragma once
// The pizza maker's input root: takes every press on the screen, dispatches it to the interactive objects, steps
// them once a frame, and owns the pizza.

#include <memory>
#include <optional>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "games/maker3d/IInputSystem.h"

namespace engine {
class ParticleSystem;
namespace physics3d {
class MeshCollider;
}
}  // namespace engine

namespace pizzaMaker {

class CakeColoring;
class IOScrollingObject;
class paintDecalManager;

/// One per pizza-maker scene; the palette and the turntable below it need it created first.
class InteractiveSystem : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<InteractiveSystem>& type);
    ~InteractiveSystem() override;

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    /// The first registration of a key wins; a dead entry counts as absent.
    void RegisterIObject(IObject& object);
    void RemoveIObject(IObject& object);
    /// Spawns the first pizza.
    void AddNewCake();
    /// Replaces the pizza with a fresh one (the reset button).
    void AddNewCake(InteractiveSystem& system);
    void ResetCake() { AddNewCake(*this); }
    engine::Object* GetTargetObj() const { return tempCake.TryGet(); }

    engine::Camera* Camera() const { return camera.TryGet(); }
    glm::vec3 CameraPosition() const { return cameraPosition; }
    glm::vec3 CameraRotation() const { return cameraRotation; }
    glm::vec3 TargetSize() const { return targetSize; }
    glm::vec3 TargetPosition() const;
    IOScrollingObject* ScrollingListner() const;
    IInputSystem* Dispatcher() const { return iInputSystem.get(); }
    const Registry& Objects() const { return iObjects; }

    std::unique_ptr<IInputSystem> iInputSystem;
    Registry iObjects;
    engine::Handle<engine::Camera> camera;
    glm::vec3 targetSize{0}, cameraSize{0}, cameraPosition{0}, cameraRotation{0};
    engine::Handle<engine::physics3d::MeshCollider> targetCollider;
    bool scroll = true;
    engine::Handle<engine::Object> targetTemplateObj;
    bool shouldSpawn = true;
    engine::Handle<engine::Object> cakePosition;
    engine::Handle<engine::Object> tempCake, icingCakeObj, mainIcingObj;
    engine::Handle<CakeColoring> cakeColoring, icingColoring;
    engine::Handle<engine::physics3d::MeshCollider> aboveCollider;
    engine::Handle<engine::ParticleSystem> cakeParticle;
    bool isUnicornCake = false;
    std::array<engine::Handle<engine::Object>, 7> unicornIcingObjs;
    engine::Handle<IOScrollingObject> scrollingListner;
    engine::Handle<paintDecalManager> brushDecals;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void RemoveCake();
    engine::Object& SpawnCake();
    void TakeParts(InteractiveSystem& system);
    void assignUnicornCakeObjs();
    static PointerData From(const engine::PointerEvent& e) { return {e.pointerId, e.position}; }
};

}  // namespace pizzaMaker

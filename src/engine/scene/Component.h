#pragma once
// Base of all behaviour: a component lives on one scene object and receives the frame's hooks.

#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;
class Transform;
class World;

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const;

    /// A disabled component gets no per-frame hooks; its routines keep running.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Runs the routine at once up to its first wait; it then resumes once a frame while its wait holds.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    /// Calls a bindable operation of this component by name after a delay (not a routine: survives StopAllRoutines).
    void Invoke(std::string operation, float delay);
    void InvokeRepeating(std::string operation, float delay, float interval);
    void CancelInvoke();

    /// The registered type name, for messages.
    std::string TypeName() const;

protected:
    // Hooks, in the order the engine calls them. Any of them may throw; the engine logs a fault and goes on.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class World;
    friend class Object;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    int slot_ = -1;  // index in the world's list of live components
};

}  // namespace engine

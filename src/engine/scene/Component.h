#pragma once
// Base of all behaviour: a component lives on one scene object and receives the frame's hooks.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;
class Transform;
class World;
class Scene;
struct Clock;
struct SceneOperation;
enum class LoadMode;
enum class Stage;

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

    // The component's door to the world it lives in: the clock, making and ending objects, finds and scenes. Game,
    // kit and framework code goes through these, never through the world itself; a helper that is not a component
    // is handed the component it works for.
    const Clock& Time() const;
    /// A copy of a template or a live object, named with "(Clone)"; creation and enable hooks run inside.
    Object& Instantiate(const Object& original, Transform* parent = nullptr, bool keepWorldPose = false) const;
    /// A new active object; at the top of the scene of the hook that runs, without a parent.
    Object& CreateObject(std::string name, Transform* parent = nullptr) const;
    /// Takes effect at the end of the frame, or after `delay` seconds of game time.
    void Destroy(Object& object, float delay = 0) const;
    void Destroy(Component& component) const;
    void DestroyImmediate(Object& object) const;
    /// Marks a top-level object to survive single scene loads.
    void KeepAcrossScenes(Object& object) const;
    /// By name, or by path from a top-level object ("Root/Child"), among the active objects of all loaded scenes.
    Object* Find(std::string_view nameOrPath) const;
    /// The first active and enabled T in creation order (the world's header must be included to use it).
    template <class T, class W = World>
    T* FindComponent() const {
        return W::Current().template FindComponent<T>();
    }
    template <class T, class W = World>
    std::vector<T*> FindComponents() const {
        return W::Current().template FindComponents<T>();
    }
    Scene* ActiveScene() const;
    std::shared_ptr<SceneOperation> LoadScene(std::string name, LoadMode mode) const;
    /// Told after each scene is loaded; the id removes it again, which does nothing once the world is gone.
    int OnSceneLoaded(std::function<void(Scene&)> listener) const;
    void RemoveSceneListener(int id) const;
    /// Runs `run` at that stage of every frame from now on.
    void AddStage(Stage stage, std::function<void()> run) const;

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

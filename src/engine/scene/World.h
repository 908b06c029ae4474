#pragma once
// The live world: loaded scenes, the frame's stages, destruction, routines, scheduled calls and faults.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Routine.h"

namespace engine {

/// A loaded scene: its name and its top-level objects.
class Scene : public Trackable {
public:
    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
    bool IsLoaded() const { return loaded_; }

private:
    friend class World;
    friend class Transform;
    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    bool loaded_ = false;
};

enum class LoadMode { Single, Additive };

/// A scene load or unload in flight; a routine may wait on `done`.
struct SceneOperation {
    std::string name;
    LoadMode mode = LoadMode::Single;
    bool unload = false;
    bool done = false;
    bool failed = false;
    Handle<Scene> scene;
    std::vector<std::function<void(SceneOperation&)>> onDone;
};

/// The frame's stages that engine modules take part in; the world runs the component hooks between them.
enum class Stage { Input, PhysicsStep, Tweens, Animators, Layout, Draw, EndOfFrame, Count };

class World {
public:
    /// Builds a scene's object tree from content; the world then adds and wakes it.
    using SceneSource = std::function<std::unique_ptr<Object>(std::string_view name, std::string* error)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    Clock& Time() { return clock_; }
    const Clock& Time() const { return clock_; }

    // Objects --------------------------------------------------------------------------------------------------
    /// A new active object; at the top of the current scene without a parent.
    Object& CreateObject(std::string name, Transform* parent = nullptr);
    /// A copy of a template or a live object, named with "(Clone)"; creation and enable hooks run inside.
    Object& Instantiate(const Object& original, Transform* parent = nullptr, bool keepWorldPose = false);
    /// Takes effect at the end of the frame, or after `delay` seconds of game time.
    void Destroy(Object& object, float delay = 0);
    void Destroy(Component& component);
    void DestroyImmediate(Object& object);
    /// Marks a top-level object to survive single scene loads.
    void KeepAcrossScenes(Object& object);

    /// By name, or by path from a top-level object ("Root/Child"), among the active objects of all loaded scenes.
    Object* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindComponent() const {
        for (const Like& like : AllOfType<T>())
            if (like.component->IsActiveAndEnabled()) return static_cast<T*>(like.as);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents() const {
        std::vector<T*> out;
        for (const Like& like : AllOfType<T>())
            if (like.component->IsActiveAndEnabled()) out.push_back(static_cast<T*>(like.as));
        return out;
    }
    /// Every live, woken component, in creation order (holes are null).
    const std::vector<Component*>& AllComponents() const { return components_; }

    // Scenes ---------------------------------------------------------------------------------------------------
    void SetSceneSource(SceneSource source) { sceneSource_ = std::move(source); }
    /// Loads finish on a later frame, in the order requested.
    std::shared_ptr<SceneOperation> LoadScene(std::string name, LoadMode mode);
    std::shared_ptr<SceneOperation> UnloadScene(std::string name);
    /// Loads at once (tests, the first scene).
    Scene* LoadSceneNow(std::string name, LoadMode mode, std::string* error = nullptr);
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    Scene* FindScene(std::string_view name) const;
    std::vector<Scene*> Scenes() const;
    /// The objects kept across scene changes, as a scene of their own.
    Scene& KeptScene() const { return *survivors_; }
    /// Told after each scene is loaded or unloaded.
    int OnSceneLoaded(std::function<void(Scene&)> listener);
    /// Gives the pages that freed memory leaves unused back to the system (scene changes do it).
    static void ReturnFreedMemory();
    int OnSceneUnloaded(std::function<void(Scene&)> listener);
    /// Removes a listener added by either of the two above.
    void RemoveSceneListener(int id) {
        sceneLoaded_.erase(id);
        sceneUnloaded_.erase(id);
    }

    // Frame ----------------------------------------------------------------------------------------------------
    void AddStage(Stage stage, std::function<void()> run);
    /// One frame of `realSeconds` (clamped).
    void Step(double realSeconds);
    void SetPaused(bool paused);

    // Faults ---------------------------------------------------------------------------------------------------
    /// Runs `body` as a hook of `component`: anything it throws is logged as a fault with the object's path.
    template <class F>
    void Guard(Component* component, const char* hook, F&& body) {
        Component* outer = running_;
        running_ = component;
        // The hook may destroy its own object: report through a handle, never the raw pointer.
        Handle<Component> alive(component);
        try {
            body();
        } catch (const std::exception& e) {
            Fault(alive.TryGet(), hook, e.what());
        } catch (...) {
            Fault(alive.TryGet(), hook, "unknown error");
        }
        running_ = alive ? outer : (outer == component ? nullptr : outer);
    }
    void Fault(const Component* component, std::string_view hook, std::string_view what);
    int FaultCount() const { return faults_; }
    /// The component whose hook is running, if any.
    Component* Running() const { return running_; }

private:
    friend class Component;
    friend class Object;
    friend class Transform;
    friend struct Routine::promise_type;
    friend struct Routine::promise_type::NestedAwaiter;

    struct Scheduled {
        Handle<Component> owner;
        std::string operation;
        double due = 0;
        double interval = -1;
    };
    struct Delayed {
        Handle<Object> object;
        double due = 0;
    };

    // lifecycle
    void Wake(Object& root);
    /// Wakes the components not yet woken, in order; with `enableWoken`, enables the woken ones too (reactivation).
    void WakeObject(Object& object, bool enableWoken = false);
    /// Works out activity top-down over a new tree before any of its hooks run.
    void Settle(Object& object);
    void Enable(Component& c);
    void Disable(Component& c);
    void OnActivationChanged(Object& object, bool active);
    void Register(Component& c);
    void Unregister(Component& c);
    void RunDestroyHooks(Object& object);
    Scene& SceneForNewObject();
    void AddRoot(Scene& scene, std::unique_ptr<Object> object);
    std::unique_ptr<Object> TakeRoot(Object& object);
    void FlushDestroyed();

    // routines
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& routine);
    void StopAll(Component& owner);
    void Resume(detail::RoutineTask& task);
    bool Ready(const detail::RoutineTask& task, Wait::Kind stage) const;
    void RunRoutines(Wait::Kind stage);
    void SetWait(detail::RoutineTask& task, Wait wait);

    /// A component of some type, and the same component seen as that type.
    struct Like {
        Component* component;
        void* as;
    };
    /// The components of one type, in creation order, found again only after components come or go: systems ask
    /// for theirs every frame, and casting every component in the world each time was a fifth of the game logic's time.
    struct TypeIndex {
        uint64_t generation = 0;
        std::vector<Like> found;
    };
    template <class T>
    const std::vector<Like>& AllOfType() const {
        TypeIndex& index = byType_[std::type_index(typeid(T))];
        if (index.generation != generation_) {
            index.found.clear();
            for (Component* c : components_)
                if (auto* t = dynamic_cast<T*>(c)) index.found.push_back({c, t});
            index.generation = generation_;
        }
        return index.found;
    }

    // scenes
    void ProcessSceneOperations();
    void Complete(SceneOperation& op);
    Scene* CreateScene(std::string name, std::unique_ptr<Object> root);
    void Unload(Scene& scene);

    static std::unique_ptr<Object> CloneTree(const Object& from, CopyContext& ctx,
                                             std::vector<std::pair<const Component*, Component*>>& pairs);
    void RunScheduled();
    void RunStarts();
    void ForEachComponent(const char* hook, void (Component::*method)());

    Clock clock_;
    std::vector<Component*> components_;
    int holes_ = 0;
    /// Moves on whenever a component comes or goes, which makes every type index stale.
    uint64_t generation_ = 1;
    mutable std::unordered_map<std::type_index, TypeIndex> byType_;
    std::vector<Handle<Component>> pendingStarts_;
    std::vector<std::shared_ptr<detail::RoutineTask>> routines_;
    std::vector<Scheduled> scheduled_;
    std::vector<Delayed> delayed_;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<Handle<Component>> destroyComponentQueue_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> survivors_;
    Scene* activeScene_ = nullptr;
    std::vector<std::shared_ptr<SceneOperation>> sceneOps_;
    std::map<int, std::function<void(Scene&)>> sceneLoaded_, sceneUnloaded_;
    int nextListener_ = 1;
    SceneSource sceneSource_;
    std::vector<std::function<void()>> stages_[int(Stage::Count)];
    Component* running_ = nullptr;
    detail::RoutineTask* runningTask_ = nullptr;
    int faults_ = 0;
    bool paused_ = false;
};

}  // namespace engine

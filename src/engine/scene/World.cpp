/*
 * Owns the scenes and their objects and runs them frame by frame. Step advances the clocks, then
 * goes through input, queued scene loads, fixed steps, starts, updates, scheduled calls, routines,
 * late updates, layout and drawing, and frees destroyed objects last. A loaded or cloned tree is
 * first placed, then its activity is settled, then Awake and OnEnable run, with Start queued for
 * RunStarts. Hooks can create, disable or destroy what is being walked, so loops go by index, walk
 * a snapshot, or re-check handles after a call.
 */
#include "engine/scene/World.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/data/Type.h"
#include "engine/scene/Hierarchy.h"
#include "platform/Log.h"

namespace engine {
namespace {
World* gWorld = nullptr;
constexpr const char* kSurvivorsName = "KeptAcrossScenes";
}  // namespace

World::World() {
    if (gWorld) throw std::logic_error("only one world at a time");
    gWorld = this;
    // Kept apart from scenes_, so a Single load, which unloads the scenes in that list, leaves
    // these objects alone. FindScene and Scenes() do not see it either.
    survivors_ = std::make_unique<Scene>();
    survivors_->name_ = kSurvivorsName;
    survivors_->loaded_ = true;
}

World::~World() {
    // Tear down without hooks: scenes, then survivors, then whatever routines are left.
    routines_.clear();
    for (auto& s : scenes_) s->roots_.clear();
    scenes_.clear();
    survivors_->roots_.clear();
    survivors_.reset();
    gWorld = nullptr;
}

World& World::Current() {
    if (!gWorld) throw std::logic_error("no world exists");
    return *gWorld;
}

bool World::Exists() { return gWorld != nullptr; }

// Faults -----------------------------------------------------------------------------------------------------------

void World::Fault(const Component* component, std::string_view hook, std::string_view what) {
    ++faults_;
    // With a null component, as when a routine outlived its owner, the line reads like "(engine)
    // in routine: unknown error".
    std::string where = component && component->object_ ? component->object_->Path() : std::string("(engine)");
    std::string type = component ? component->TypeName() : std::string();
    platform::Write(platform::LogKind::Fault,
                    fmt::format("{}{}{} in {}: {}", where, type.empty() ? "" : " ", type, hook, what));
}

// Lifecycle --------------------------------------------------------------------------------------------------------

void World::Register(Component& c) {
    if (c.slot_ >= 0) return;
    c.slot_ = int(components_.size());
    components_.push_back(&c);
    ++generation_;
}

void World::Unregister(Component& c) {
    if (c.slot_ < 0) return;
    // The entry is emptied, not erased, so a loop over components_ keeps its place. Step closes
    // the gaps later.
    components_[size_t(c.slot_)] = nullptr;
    c.slot_ = -1;
    ++holes_;
    ++generation_;
}

void World::Enable(Component& c) {
    Guard(&c, "OnEnable", [&] { c.OnEnable(); });
    // Start runs once in a component's life, OnEnable at each enabling; the queued flag keeps a
    // component switched off and on before RunStarts from being listed twice.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStarts_.emplace_back(&c);
    }
}

void World::Disable(Component& c) {
    Guard(&c, "OnDisable", [&] { c.OnDisable(); });
}

// Skips index 0, the transform. Each component gets Awake and then OnEnable before the next one is
// touched. With enableWoken, components awake from earlier get OnEnable again, as when an object
// is switched back on.
void World::WakeObject(Object& object, bool enableWoken) {
    // Components may be added by the hooks themselves: index, and re-check the object each time.
    for (size_t i = 1; i < object.components_.size() && object.activeInHierarchy_; ++i) {
        Handle<Component> c(object.components_[i].get());
        if (c->awoken_) {
            if (enableWoken && c->enabled_) Enable(*c);
            continue;
        }
        // Set before the hook, so that a nested wake of this object does not call Awake a second
        // time.
        c->awoken_ = true;
        Register(*c);
        Guard(c.TryGet(), "Awake", [&] { c->Awake(); });
        if (c && c->enabled_ && object.activeInHierarchy_) Enable(*c);
    }
}

void World::Settle(Object& object) {
    const Object* p = object.Parent();
    // Reads the parent's flag, which is why parents are settled before children. A top object is
    // active only inside a scene.
    object.activeInHierarchy_ = object.activeSelf_ && (p ? p->activeInHierarchy_ : object.scene_ != nullptr);
    hierarchy::Changed();
    for (Object* child : object.transform_->childObjects_) Settle(*child);
}

void World::Wake(Object& root) {
    if (!root.activeInHierarchy_) return;
    Handle<Object> self(&root);
    WakeObject(root);
    if (!self) return;
    // A snapshot of handles, because the children's hooks may add, move or destroy siblings.
    std::vector<Handle<Object>> children(root.transform_->childObjects_.begin(), root.transform_->childObjects_.end());
    for (auto& child : children)
        if (child && child->activeInHierarchy_) Wake(*child);
}

void World::OnActivationChanged(Object& object, bool active) {
    if (active) {
        WakeObject(object, true);
    } else {
        for (size_t i = 1; i < object.components_.size(); ++i) {
            Component& c = *object.components_[i];
            // Routines stop for disabled components too and are not picked up again when the
            // object comes back.
            StopAll(c);
            if (c.awoken_ && c.enabled_) Disable(c);
        }
    }
}

Scene& World::SceneForNewObject() {
    // Objects made by a component go to that component's scene and so leave with it. Creations by
    // a kept object go to the active scene instead, or they would survive scene changes too.
    if (running_ && running_->object_ && running_->object_->scene_ && running_->object_->scene_ != survivors_.get())
        return *running_->object_->scene_;
    if (activeScene_) return *activeScene_;
    auto scene = std::make_unique<Scene>();
    scene->name_ = "Untitled";
    scene->loaded_ = true;
    activeScene_ = scene.get();
    scenes_.push_back(std::move(scene));
    return *activeScene_;
}

void World::AddRoot(Scene& scene, std::unique_ptr<Object> object) {
    Transform::SetSceneRecursive(*object, &scene);
    object->transform_->parent_ = nullptr;
    hierarchy::Changed();
    object->transform_->MarkDirty();
    scene.roots_.push_back(std::move(object));
}

// Hands ownership to the caller: dropping the result destroys the object, and placing it again
// takes AddRoot or Adopt.
std::unique_ptr<Object> World::TakeRoot(Object& object) {
    Scene* scene = object.scene_;
    if (!scene) throw std::logic_error("object is not in a scene");
    auto& roots = scene->roots_;
    for (auto it = roots.begin(); it != roots.end(); ++it) {
        if (it->get() == &object) {
            auto owned = std::move(*it);
            roots.erase(it);
            return owned;
        }
    }
    throw std::logic_error("object is not at the top of its scene");
}

Object& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<Object>(std::move(name));
    Object& ref = *owned;
    if (parent)
        parent->Adopt(std::move(owned));
    else
        AddRoot(SceneForNewObject(), std::move(owned));
    if (parent) Transform::SetSceneRecursive(ref, parent->GetObject().scene_);
    ref.RefreshActiveInHierarchy();
    return ref;
}

// Builds the tree and its components but leaves their registered fields alone. Instantiate copies
// those through the pairs once ctx knows the whole tree, so a field pointing at a later part of it
// already finds its counterpart mapped.
std::unique_ptr<Object> World::CloneTree(const Object& from, CopyContext& ctx,
                                         std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto to = std::make_unique<Object>(from.Name());
    to->SetActive(from.ActiveSelf());
    to->SetLayer(from.Layer());
    ctx.Map(&from, to.get());
    Transform& t = to->GetTransform();
    const Transform& f = from.GetTransform();
    t.SetLocalPosition(f.LocalPosition());
    t.SetLocalRotation(f.LocalRotation());
    t.SetLocalScale(f.LocalScale());
    ctx.Map(&f, &t);
    for (size_t i = 1; i < from.Components().size(); ++i) {
        const Component& c = *from.Components()[i];
        const TypeInfo* type = Registry::Instance().Of(c);
        if (!type || !type->create) throw std::logic_error("cannot copy a component of an unregistered type");
        auto copy = type->create();
        copy->SetEnabled(c.Enabled());
        ctx.Map(&c, copy.get());
        pairs.emplace_back(&c, copy.get());
        to->AddComponent(std::move(copy));
    }
    for (Object* child : f.ChildObjects()) {
        auto clone = CloneTree(*child, ctx, pairs);
        t.Adopt(std::move(clone));
    }
    return to;
}

namespace {

// Bases go first, each through toBase, because a base part need not start at the same address as
// the whole object.
void CopyFields(const TypeInfo& type, const void* from, void* to, CopyContext& ctx) {
    for (size_t b = 0; b < type.bases.size(); ++b)
        CopyFields(*type.bases[b], type.toBase[b](const_cast<void*>(from)), type.toBase[b](to), ctx);
    for (const auto& field : type.fields) field.copy(from, to, ctx);
}

}  // namespace

Object& World::Instantiate(const Object& original, Transform* parent, bool keepWorldPose) {
    CopyContext ctx;
    std::vector<std::pair<const Component*, Component*>> pairs;
    auto clone = CloneTree(original, ctx, pairs);
    for (auto [from, to] : pairs) {
        const TypeInfo* type = Registry::Instance().Of(*from);
        CopyFields(*type, type->fromComponent(const_cast<Component*>(from)), type->fromComponent(to), ctx);
    }
    Object& ref = *clone;
    ref.SetName(original.Name() + "(Clone)");
    const Transform& ot = original.GetTransform();
    // World position and rotation are taken from the original, but its scale stays local. Say the
    // original stands at x = 5 and the new parent, unrotated and unscaled, at x = 2: keeping the
    // world pose gives a local x of 3, otherwise the original's local x is kept.
    const bool worldPose = !parent || keepWorldPose;
    const glm::vec3 position = worldPose ? ot.Position() : ot.LocalPosition();
    const glm::quat rotation = worldPose ? ot.Rotation() : ot.LocalRotation();
    if (parent) {
        parent->Adopt(std::move(clone));
        Transform::SetSceneRecursive(ref, parent->GetObject().scene_);
    } else {
        AddRoot(SceneForNewObject(), std::move(clone));
    }
    if (worldPose) {
        ref.GetTransform().SetPosition(position);
        ref.GetTransform().SetRotation(rotation);
    }
    // Activation state is computed top-down, then hooks run parents first.
    Settle(ref);
    Wake(ref);
    return ref;
}

void World::KeepAcrossScenes(Object& object) {
    if (object.Parent()) throw std::logic_error("only a top-level object can be kept across scenes");
    if (object.scene_ == survivors_.get()) return;
    auto owned = TakeRoot(object);
    AddRoot(*survivors_, std::move(owned));
}

// Nothing dies here. A delay counts in game time: asked for at 10 with a delay of 2, it falls due
// in FlushDestroyed at 12 or later, and stands still while the time scale is 0.
void World::Destroy(Object& object, float delay) {
    if (delay > 0) {
        delayed_.push_back({Handle<Object>(&object), clock_.time + delay});
        return;
    }
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (&component == &component.GetObject().GetTransform())
        throw std::logic_error("a transform cannot be destroyed apart from its object");
    destroyComponentQueue_.emplace_back(&component);
}

// OnDisable runs on a parent before its children, OnDestroy on the children before their parent.
// Nothing is freed until DestroyImmediate drops the top object, so children normally still exist
// when a parent's OnDestroy runs. A hook may itself destroy the object, hence the repeated checks
// of self.
void World::RunDestroyHooks(Object& object) {
    Handle<Object> self(&object);
    if (object.activeInHierarchy_) {
        object.activeInHierarchy_ = false;
        hierarchy::Changed();
        OnActivationChanged(object, false);
    }
    if (!self) return;
    std::vector<Handle<Object>> children(object.transform_->childObjects_.begin(),
                                         object.transform_->childObjects_.end());
    for (auto& child : children)
        if (child) RunDestroyHooks(*child);
    if (!self) return;
    for (size_t i = 1; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->awoken_) Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
        if (!self) return;
    }
}

void World::DestroyImmediate(Object& object) {
    if (object.IsTemplate()) throw std::logic_error("a template cannot be destroyed");
    Handle<Object> self(&object);
    object.destroyPending_ = true;
    RunDestroyHooks(object);
    if (!self) return;
    std::unique_ptr<Object> owned;
    if (Transform* p = object.transform_->parent_)
        owned = p->Detach(object);
    else if (object.scene_)
        owned = TakeRoot(object);
    owned.reset();
}

void World::FlushDestroyed() {
    for (size_t i = 0; i < delayed_.size();) {
        if (!delayed_[i].object) {
            delayed_.erase(delayed_.begin() + long(i));
        } else if (delayed_[i].due <= clock_.time) {
            Destroy(*delayed_[i].object);
            delayed_.erase(delayed_.begin() + long(i));
        } else {
            ++i;
        }
    }
    // Components queued by the hooks below wait for the next flush; objects are caught by the loop
    // further down.
    auto components = std::move(destroyComponentQueue_);
    destroyComponentQueue_.clear();
    for (auto& c : components) {
        if (!c) continue;
        Component* raw = c.TryGet();
        if (raw->awoken_ && raw->IsActiveAndEnabled()) Disable(*raw);
        if (c && raw->awoken_) Guard(raw, "OnDestroy", [&] { raw->OnDestroy(); });
        if (c) raw->object_->RemoveComponent(*raw);
    }
    // Repeats because OnDestroy may queue further objects.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& o : queue)
            if (o) DestroyImmediate(*o);
    }
}

Object* World::Find(std::string_view nameOrPath) const {
    auto searchRoots = [&](const Scene& scene) -> Object* {
        // With a slash, "Menu/Play" looks for top objects named Menu and searches below each;
        // without one, the name is looked for at any depth. Inactive objects are passed over, and
        // a bare name skips everything below them too.
        size_t slash = nameOrPath.find('/');
        if (slash != std::string_view::npos) {
            std::string_view first = nameOrPath.substr(0, slash);
            for (auto& root : scene.roots_)
                if (root->Name() == first && root->ActiveInHierarchy())
                    if (Object* o = root->Find(nameOrPath.substr(slash + 1)); o && o->ActiveInHierarchy()) return o;
            return nullptr;
        }
        std::function<Object*(Object&)> dfs = [&](Object& o) -> Object* {
            if (!o.ActiveInHierarchy()) return nullptr;
            if (o.Name() == nameOrPath) return &o;
            for (Object* child : o.GetTransform().ChildObjects())
                if (Object* hit = dfs(*child)) return hit;
            return nullptr;
        };
        for (auto& root : scene.roots_)
            if (Object* hit = dfs(*root)) return hit;
        return nullptr;
    };
    for (auto& scene : scenes_)
        if (Object* hit = searchRoots(*scene)) return hit;
    return searchRoots(*survivors_);
}

// Routines ---------------------------------------------------------------------------------------------------------

RoutineHandle World::Start(Component& owner, Routine routine) {
    RoutineHandle handle;
    if (!routine.handle_) return handle;
    if (!owner.object_ || !owner.object_->activeInHierarchy_) {
        platform::Warning("{}: a routine cannot start while the object is inactive",
                          owner.object_ ? owner.object_->Path() : "?");
        return handle;
    }
    auto task = std::make_shared<detail::RoutineTask>();
    task->root = std::move(routine);
    task->leaf = task->root.handle_;
    task->owner = &owner;
    task->ownerHandle = Handle<Component>(&owner);
    // Needed before Resume: the first co_await reads the task from the promise.
    task->root.handle_.promise().task = task.get();
    routines_.push_back(task);
    handle.task_ = task;
    // Runs the routine up to its first wait before the caller gets the handle, which already tests
    // false if it ended there.
    Resume(*task);
    return handle;
}

void World::SetWait(detail::RoutineTask& task, Wait wait) {
    task.wait = std::move(wait);
    // RealSeconds counts on the unscaled clock, the other kinds on game time, and Ready has to
    // subtract from the same one.
    task.waitStart = task.wait.kind == Wait::Kind::RealSeconds ? clock_.unscaledTime : clock_.time;
    task.waitFrame = clock_.frame;
}

void World::Resume(detail::RoutineTask& task) {
    if (task.done) return;
    // A routine may start another while running, so the outer task is put back afterwards. Stop
    // and StopAll compare with runningTask_ and leave that task's frame to be freed here.
    detail::RoutineTask* outer = runningTask_;
    runningTask_ = &task;
    Guard(task.owner, "routine", [&] { task.leaf.resume(); });
    runningTask_ = outer;
    if (task.done) {
        auto& p = task.root.handle_.promise();
        if (p.error) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& e) {
                Fault(task.ownerHandle.TryGet(), "routine", e.what());
            } catch (...) {
                Fault(task.ownerHandle.TryGet(), "routine", "unknown error");
            }
        }
        // Frees the frame, also for a routine stopped from inside itself. A nested routine lives
        // in its parent's frame and goes with it.
        task.root = Routine();
    }
}

bool World::Ready(const detail::RoutineTask& task, Wait::Kind stage) const {
    const Wait& w = task.wait;
    // These two stages ignore the frame number, so an EndOfFrame wait begun in Update ends in the
    // same frame.
    if (stage == Wait::Kind::EndOfFrame) return w.kind == Wait::Kind::EndOfFrame;
    if (stage == Wait::Kind::FixedStep) return w.kind == Wait::Kind::FixedStep;
    if (w.kind == Wait::Kind::EndOfFrame || w.kind == Wait::Kind::FixedStep) return false;
    // A wait lasts at least until the next frame: Seconds(0) begun in frame 10 is over in frame
    // 11.
    if (clock_.frame <= task.waitFrame) return false;
    switch (w.kind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::GameSeconds:
            return clock_.time - task.waitStart >= w.seconds;
        case Wait::Kind::RealSeconds:
            return clock_.unscaledTime - task.waitStart >= w.seconds;
        case Wait::Kind::Predicate:
            return !w.ready || w.ready();
        default:
            return false;
    }
}

void World::RunRoutines(Wait::Kind stage) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        // A copy of the pointer, since resuming may start a routine, grow routines_ and move its
        // entries.
        auto task = routines_[i];
        if (task->done || !task->ownerHandle) continue;
        bool ready = false;
        Guard(task->owner, "routine wait", [&] { ready = Ready(*task, stage); });
        if (ready) Resume(*task);
    }
    std::erase_if(routines_, [](const auto& t) { return t->done || !t->ownerHandle; });
}

void World::Stop(const RoutineHandle& routine) {
    auto task = routine.task_.lock();
    if (!task || task->done) return;
    task->done = true;
    if (runningTask_ != task.get()) task->root = Routine();
}

void World::StopAll(Component& owner) {
    for (auto& task : routines_) {
        if (task->owner != &owner || task->done) continue;
        task->done = true;
        if (runningTask_ != task.get()) task->root = Routine();
    }
}

void World::RunScheduled() {
    for (size_t i = 0; i < scheduled_.size(); ++i) {
        if (!scheduled_[i].owner || scheduled_[i].due > clock_.time) continue;
        // Copied because the operation may add to scheduled_, and because a one-off entry loses
        // its owner below.
        Scheduled call = scheduled_[i];
        constexpr double kMinInterval = 1e-4;
        // A negative interval means once. A repeat advances from its due time and runs at most
        // once a frame: due at 1.0 every 0.5 and reached at 2.3, it runs now and is next due at
        // 1.5, so it catches up over the following frames.
        if (call.interval >= 0)
            scheduled_[i].due += std::max(double(call.interval), kMinInterval);
        else
            scheduled_[i].owner.Reset();
        Component* c = call.owner.TryGet();
        Guard(c, "scheduled call", [&] {
            const TypeInfo* type = Registry::Instance().Of(*c);
            void* owner = type ? type->fromComponent(c) : nullptr;
            const OperationInfo* op = type ? type->FindOperation(call.operation, owner) : nullptr;
            if (!op) throw std::runtime_error("no operation named \"" + call.operation + "\"");
            op->call(owner, Value{});
        });
    }
    std::erase_if(scheduled_, [](const Scheduled& s) { return !s.owner; });
}

// Frame ------------------------------------------------------------------------------------------------------------

void World::AddStage(Stage stage, std::function<void()> run) { stages_[int(stage)].push_back(std::move(run)); }

void World::ForEachComponent(const char* hook, void (Component::*method)()) {
    // Fixed up front: components registered by a hook join in the next pass.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->object_->activeInHierarchy_) continue;
        Guard(c, hook, [&] { (c->*method)(); });
    }
}

void World::RunStarts() {
    // A Start may enable more components, whose Start then runs in the same frame. Eight passes
    // bound a chain that feeds itself; the rest waits for the next frame.
    for (int pass = 0; pass < 8 && !pendingStarts_.empty(); ++pass) {
        auto pending = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& h : pending) {
            Component* c = h.TryGet();
            if (!c) continue;
            // Cleared even for an inactive component, so its next Enable queues it again.
            c->startQueued_ = false;
            if (c->started_ || !c->IsActiveAndEnabled()) continue;
            c->started_ = true;
            Guard(c, "Start", [&] { c->Start(); });
        }
    }
}

void World::Step(double realSeconds) {
    const double step = std::clamp(realSeconds, 0.0, Clock::kMaxStep);
    ++clock_.frame;
    clock_.unscaledDeltaTime = float(step);
    clock_.unscaledTime += step;
    // The clocks add in double: float frame steps would drift and skip a physics step now and then.
    const double scaled = step * double(clock_.timeScale);
    clock_.deltaTime = float(scaled);
    clock_.time += scaled;

    for (auto& s : stages_[int(Stage::Input)]) s();
    ProcessSceneOperations();

    const float frameDelta = clock_.deltaTime;
    // Runs as many whole steps as game time has gained: with a step of 0.02 and a gap of 0.05, two
    // run and 0.01 stays for later. The small margin lets a step through when rounding leaves time
    // just short of it.
    while (clock_.fixedTime + Clock::kFixedStep <= clock_.time + 1e-9) {
        clock_.fixedTime += Clock::kFixedStep;
        clock_.inFixedStep = true;
        clock_.deltaTime = float(Clock::kFixedStep);
        ForEachComponent("FixedUpdate", &Component::FixedUpdate);
        for (auto& s : stages_[int(Stage::PhysicsStep)]) s();
        RunRoutines(Wait::Kind::FixedStep);
        clock_.inFixedStep = false;
    }
    // Hooks in the loop see the fixed step as deltaTime; the rest of the frame needs its own
    // again.
    clock_.deltaTime = frameDelta;

    RunStarts();
    ForEachComponent("Update", &Component::Update);
    RunScheduled();
    RunRoutines(Wait::Kind::Frame);
    for (auto& s : stages_[int(Stage::Tweens)]) s();
    for (auto& s : stages_[int(Stage::Animators)]) s();
    ForEachComponent("LateUpdate", &Component::LateUpdate);
    for (auto& s : stages_[int(Stage::Layout)]) s();
    for (auto& s : stages_[int(Stage::Draw)]) s();
    RunRoutines(Wait::Kind::EndOfFrame);
    for (auto& s : stages_[int(Stage::EndOfFrame)]) s();
    // Last, so objects passed to Destroy during the frame stay valid through drawing.
    FlushDestroyed();

    // Done here because no loop is walking components_ by index. 70 holes in 130 entries are
    // closed up, 70 in 200 are left.
    if (holes_ > 64 && holes_ * 2 > int(components_.size())) {
        std::erase(components_, nullptr);
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = int(i);
        holes_ = 0;
    }
}

void World::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = components_[i]; c && c->IsActiveAndEnabled())
            Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

// Scenes -----------------------------------------------------------------------------------------------------------

std::shared_ptr<SceneOperation> World::LoadScene(std::string name, LoadMode mode) {
    auto op = std::make_shared<SceneOperation>();
    op->name = std::move(name);
    op->mode = mode;
    // Only queued: the next Step completes it, so the caller has time to add to onDone.
    sceneOps_.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> World::UnloadScene(std::string name) {
    auto op = std::make_shared<SceneOperation>();
    op->name = std::move(name);
    op->unload = true;
    sceneOps_.push_back(op);
    return op;
}

void World::ProcessSceneOperations() {
    // Only operations asked for before this frame; each completes in the order requested.
    auto ops = std::move(sceneOps_);
    sceneOps_.clear();
    for (auto& op : ops) Complete(*op);
}

void World::ReturnFreedMemory() {
#if defined(__GLIBC__)
    // The allocator keeps what a scene freed for later use; a child going from game to game would see the app grow
    // to the sum of its visits. Handing the free pages back costs a few milliseconds, under the curtain.
    ::malloc_trim(0);
#endif
}

// Runs no hooks, so Complete can set activeScene_ before Awake creates objects.
Scene* World::CreateScene(std::string name, std::unique_ptr<Object> root) {
    auto scene = std::make_unique<Scene>();
    scene->name_ = std::move(name);
    scene->loaded_ = true;
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    AddRoot(*raw, std::move(root));
    return raw;
}

void World::Unload(Scene& scene) {
    // OnDestroy hooks may unload this same scene, so the handle is asked before each use.
    Handle<Scene> alive(&scene);
    while (alive && !scene.roots_.empty()) DestroyImmediate(*scene.roots_.back());
    if (!alive) return;
    scene.loaded_ = false;
    // Listeners get a scene already emptied but not yet freed. The map is copied because a
    // listener may add another.
    for (auto& [id, l] : std::map(sceneUnloaded_)) l(scene);
    if (activeScene_ == &scene) activeScene_ = nullptr;
    std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
    if (!activeScene_ && !scenes_.empty()) activeScene_ = scenes_.front().get();
    ReturnFreedMemory();
}

void World::Complete(SceneOperation& op) {
    if (op.unload) {
        if (Scene* s = FindScene(op.name))
            Unload(*s);
        else
            op.failed = true;
    } else {
        std::string error;
        // The new tree is built before old scenes go, so a failed load leaves them as they were.
        std::unique_ptr<Object> root = sceneSource_ ? sceneSource_(op.name, &error) : nullptr;
        if (!root) {
            op.failed = true;
            platform::Error("scene \"{}\" could not be loaded: {}", op.name, error.empty() ? "no source" : error);
        } else {
            if (op.mode == LoadMode::Single) {
                while (!scenes_.empty()) Unload(*scenes_.back());
            }
            Scene* scene = CreateScene(op.name, std::move(root));
            if (op.mode == LoadMode::Single || !activeScene_) activeScene_ = scene;
            Object& r = *scene->roots_.front();
            Settle(r);
            Wake(r);
            op.scene = Handle<Scene>(scene);
            // Awake and OnEnable have run by now, Start has not.
            for (auto& [id, l] : std::map(sceneLoaded_)) l(*scene);
        }
    }
    op.done = true;
    for (auto& f : op.onDone) f(op);
}

Scene* World::LoadSceneNow(std::string name, LoadMode mode, std::string* error) {
    auto op = LoadScene(std::move(name), mode);
    // Taken off the queue so ProcessSceneOperations does not complete it again; earlier requests
    // stay queued and finish after this one.
    std::erase(sceneOps_, op);
    Complete(*op);
    if (op->failed && error) *error = "scene could not be loaded";
    return op->scene.TryGet();
}

Scene* World::FindScene(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

std::vector<Scene*> World::Scenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

// Both listener kinds share one counter, so they do not get the same id, and the map's key order
// calls them in the order added.
int World::OnSceneLoaded(std::function<void(Scene&)> listener) {
    sceneLoaded_[nextListener_] = std::move(listener);
    return nextListener_++;
}

int World::OnSceneUnloaded(std::function<void(Scene&)> listener) {
    sceneUnloaded_[nextListener_] = std::move(listener);
    return nextListener_++;
}

}  // namespace engine

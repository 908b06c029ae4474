/*
 * Builds the pizza from a template, finds its colouring parts, icing layers and colliders by
 * component and child index, and passes them to the turntable, palette and click handler. Awake
 * creates the dispatcher and spawns the first pizza; Start then links the scrolling object,
 * creating one if none is found. Presses go to the dispatcher and Update steps the registered
 * objects, both only while scroll is set. A reset unregisters and destroys the old pizza, spawns
 * another and sends out the new references.
 */
#include "games/maker3d/InteractiveSystem.h"

#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/maker3d/IEPalette.h"
#include "games/maker3d/IOScrollingObject.h"
#include "games/maker3d/Swatches.h"
#include "games/maker3d/Turntable.h"
#include "games/maker3d/finalsceneManager.h"
#include "platform/Log.h"

namespace pizzaMaker {
namespace {
constexpr glm::vec3 kListenerPlace{0, 0, 30};
// These indices fix the child order of the pizza template: icing first, then the upper collider,
// the main icing and the unicorn layers. Reordering the template's children makes TakeParts pick
// up the wrong parts.
constexpr int kIcingChild = 0, kAboveChild = 1, kMainIcingChild = 2, kFirstUnicornChild = 3;

// Returns null when the pizza has too few children, which the callers store as an empty handle.
// The lower bound is not tested, so the index must not be negative.
engine::Object* Child(engine::Object& o, int i) {
    auto& t = o.GetTransform();
    return i < t.ChildCount() ? &t.Child(i).GetObject() : nullptr;
}
}  // namespace

void InteractiveSystem::Describe(engine::Type<InteractiveSystem>& type) {
    type.Field("scroll", &InteractiveSystem::scroll)
        .Field("targetTemplateObj", &InteractiveSystem::targetTemplateObj)
        .Field("shouldSpawn", &InteractiveSystem::shouldSpawn)
        .Field("cakePosition", &InteractiveSystem::cakePosition)
        .Field("cakeParticle", &InteractiveSystem::cakeParticle)
        .Field("isUnicornCake", &InteractiveSystem::isUnicornCake)
        .Field("brushDecals", &InteractiveSystem::brushDecals)
        .Operation("ResetCake", &InteractiveSystem::ResetCake);
}

InteractiveSystem::~InteractiveSystem() = default;

void InteractiveSystem::Awake() {
    camera = engine::Handle<engine::Camera>(GetObject().GetComponentInChildren<engine::Camera>(true));
    // Comes after the camera lookup, because the dispatcher is given that handle.
    iInputSystem = std::make_unique<IInputSystem>(*this, iObjects, camera);
    AddNewCake();
    if (camera) {
        const float size = camera->orthographicSize;
        const auto window = engine::Screen::WindowSize();
        // The orthographic size is half the visible height, so size 5 in a 1920 by 1080 window
        // gives a height of 10 and a width of about 17.8. The casts to float keep the aspect ratio
        // from being cut to a whole number.
        cameraSize = {2 * size * float(window.x) / float(window.y), 2 * size, 0};
        cameraPosition = camera->GetTransform().LocalPosition();
        cameraRotation = camera->GetTransform().LocalEuler();
    }
}

void InteractiveSystem::Start() {
    if (!scroll) return;
    // AddNewCake may already have found the object by name in Awake; the shared instance is tried
    // next, and a new object is made when both fail.
    if (!scrollingListner) scrollingListner = IOScrollingObject::Instance;
    if (!scrollingListner) {
        engine::Object& o = CreateObject("ScrollingObject", &GetTransform());
        o.AddComponent<engine::physics2d::BoxCollider2D>();
        scrollingListner = engine::Handle<IOScrollingObject>(o.AddComponent<IOScrollingObject>());
    }
    scrollingListner->GetTransform().SetLocalPosition(kListenerPlace);
    scrollingListner->SetISystem(this);
    // The target is null here if Awake spawned nothing.
    scrollingListner->SetTargetObj(GetTargetObj());
    if (ClickEvent_::Instance) {
        // Stored before rotationCheck, so the current pizza's colouring is in place when that
        // runs.
        ClickEvent_::Instance->cakeColoring = cakeColoring;
        ClickEvent_::Instance->rotationCheck();
    }
}

void InteractiveSystem::Update() {
    // Stands ahead of the scroll test so that the brushes also go off in the final scene when
    // scrolling is disabled.
    if (finalsceneManager::FinalSet() && brushDecals) brushDecals->deactivateAll();
    if (!scroll) return;
    // A step may register or remove objects: walk a copy, in key order.
    const Registry objects = iObjects;
    // An object removed by an earlier step still gets its turn this frame if it is alive and
    // enabled, while one added waits for the next frame.
    for (auto& [key, object] : objects)
        if (object && object->IsActiveAndEnabled()) object->IUpdate();
}

void InteractiveSystem::OnPointerDown(engine::PointerEvent& e) {
    if (scroll) iInputSystem->OnPointerDown(From(e));
}

void InteractiveSystem::OnPointerUp(engine::PointerEvent& e) {
    if (scroll) iInputSystem->OnPointerUp(From(e));
}

void InteractiveSystem::RegisterIObject(IObject& object) {
    const uint64_t key = object.GetTouchableInstanceID();
    auto it = iObjects.find(key);
    if (it != iObjects.end() && it->second) return;
    iObjects[key] = engine::Handle<IObject>(object);
}

void InteractiveSystem::RemoveIObject(IObject& object) {
    const uint64_t key = object.GetTouchableInstanceID();
    auto it = iObjects.find(key);
    // The identity test stops an object from evicting a live one that registered first under the
    // same key.
    if (it != iObjects.end() && (!it->second || it->second.TryGet() == &object)) iObjects.erase(it);
}

glm::vec3 InteractiveSystem::TargetPosition() const { return GetTransform().LocalPosition(); }

IOScrollingObject* InteractiveSystem::ScrollingListner() const { return scrollingListner.TryGet(); }

// Unregistering comes before Destroy, while the pizza's components can still be reached through
// its handles and children. With no pizza it does nothing, which is the case on the first spawn.
void InteractiveSystem::RemoveCake() {
    if (!tempCake) return;
    if (cakeColoring) RemoveIObject(*cakeColoring);
    if (icingColoring) RemoveIObject(*icingColoring);
    // Toppings placed on the pizza leave the registry with it.
    for (IObject* o : tempCake->GetComponentsInChildren<IObject>(true)) RemoveIObject(*o);
    Destroy(*tempCake);
    tempCake.Reset();
    platform::Log("CAKE HAS BEEN DELETED");
}

// Needs a valid targetTemplateObj, which both AddNewCake versions check first. Zero position and
// unit scale place the pizza exactly on its parent whatever the template holds; the rotation is
// not reset here.
engine::Object& InteractiveSystem::SpawnCake() {
    engine::Object& cake =
        Instantiate(*targetTemplateObj, cakePosition ? &cakePosition->GetTransform() : &GetTransform());
    cake.SetName("Cake");
    cake.GetTransform().SetLocalPosition(glm::vec3(0));
    cake.GetTransform().SetLocalScale(glm::vec3(1));
    tempCake = engine::Handle<engine::Object>(cake);
    return cake;
}

// Run directly after SpawnCake, since it dereferences tempCake. The part handles are assigned even
// when a part is missing, so none of them keeps pointing at the previous pizza.
void InteractiveSystem::TakeParts(InteractiveSystem& system) {
    engine::Object& cake = *tempCake;
    cakeColoring = engine::Handle<CakeColoring>(cake.GetComponent<CakeColoring>());
    engine::Object* above = Child(cake, kAboveChild);
    aboveCollider = engine::Handle<engine::physics3d::MeshCollider>(
        above ? above->GetComponent<engine::physics3d::MeshCollider>() : nullptr);
    if (cakeColoring) cakeColoring->SetISystem(&system);
    targetCollider =
        engine::Handle<engine::physics3d::MeshCollider>(cake.GetComponent<engine::physics3d::MeshCollider>());
    icingCakeObj = engine::Handle<engine::Object>(Child(cake, kIcingChild));
    mainIcingObj = engine::Handle<engine::Object>(Child(cake, kMainIcingChild));
    icingColoring = engine::Handle<CakeColoring>(icingCakeObj ? icingCakeObj->GetComponent<CakeColoring>() : nullptr);
    if (icingColoring) RegisterIObject(*icingColoring);
    if (isUnicornCake) {
        platform::Log("ASSIGNING UNICORN ICINGS");
        assignUnicornCakeObjs();
    }
    // Without a colouring part the size keeps its earlier value.
    if (cakeColoring) targetSize = glm::vec3(cakeColoring->Width(), cakeColoring->Height(), 0);
}

void InteractiveSystem::assignUnicornCakeObjs() {
    engine::Object& cake = *tempCake;
    engine::Object* hat = Child(cake, kFirstUnicornChild);
    platform::Log("tempCake - hat: {}", hat ? hat->Name() : std::string("none"));
    // Slots 0 to 6 take children 3 to 9, and a missing child leaves its slot empty.
    for (int i = 0; i < 7; ++i)
        unicornIcingObjs[size_t(i)] = engine::Handle<engine::Object>(Child(cake, kFirstUnicornChild + i));
}

void InteractiveSystem::AddNewCake() {
    // Removal comes before the spawn test, so an existing pizza goes even when shouldSpawn is off.
    RemoveCake();
    if (!shouldSpawn || !targetTemplateObj) return;
    SpawnCake();
    TakeParts(*this);
    if (!scrollingListner)
        if (engine::Object* o = Find("ScrollingObject"))
            scrollingListner = engine::Handle<IOScrollingObject>(o->GetComponent<IOScrollingObject>());
}

void InteractiveSystem::AddNewCake(InteractiveSystem& system) {
    platform::Log("ADD NEW CAKE");
    RemoveCake();
    // Unlike the first spawn, a reset ignores shouldSpawn and needs just the template.
    if (!targetTemplateObj) return;
    SpawnCake();
    if (cakeParticle) cakeParticle->Play();
    TakeParts(system);
    // The turntable, palette and click handler were given parts of the destroyed pizza, so each is
    // handed the new ones. This has to follow TakeParts, which fills the handles.
    if (scrollingListner) scrollingListner->SetReference(tempCake.TryGet(), icingCakeObj.TryGet());
    if (IEPalette::Instance) {
        if (isUnicornCake)
            IEPalette::Instance->SetReference(aboveCollider.TryGet(), icingCakeObj.TryGet(), mainIcingObj.TryGet(),
                                              unicornIcingObjs);
        else
            IEPalette::Instance->SetReference(aboveCollider.TryGet(), icingCakeObj.TryGet(), mainIcingObj.TryGet());
    }
    if (ClickEvent_::Instance) {
        platform::Log("click event instance cake set");
        ClickEvent_::Instance->SetReference(cakeColoring.TryGet());
    }
}

}  // namespace pizzaMaker

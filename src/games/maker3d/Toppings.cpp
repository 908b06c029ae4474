/*
 * Creates toppings from palette items, drags them over the pizza and keeps or discards them on
 * release; it also applies icing when its buttons are tapped. A palette item passes its press to
 * the new topping, which then follows the finger each frame, casts rays and turns to suit the
 * surface. The hits of the last frame decide whether the release attaches it to the pizza or
 * destroys it. One shared pair of tongs is moved along with the dragged topping. Icing buttons set
 * the palette's flags and switch its icing objects on and off.
 */
#include "games/maker3d/Toppings.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/maker3d/IEPalette.h"
#include "games/maker3d/IOScrollingObject.h"
#include "games/maker3d/InteractiveSystem.h"
#include "games/maker3d/SoundManager.h"
#include "games/maker3d/finalsceneManager.h"
#include "platform/Log.h"

namespace pizzaMaker {
namespace {
constexpr glm::vec3 kLift{0, 0.4f, 0};
constexpr glm::vec3 kGrabLift{0, 0.2f, 0};
constexpr float kFollowShare = 0.5f;
// Heights on the pizza below which, or within which, a topping lies on its lower side.
constexpr float kLowestSide = -10, kLowerBandFrom = -8.5f, kLowerBandTo = -7.7f;
constexpr float kLowerTilt = 115;
constexpr float kTurnRate = 50;

IEPalette* Palette() { return IEPalette::Instance.TryGet(); }
// Page 0 is for drawing, where toppings cannot be picked up. Without a palette this is false, so
// dragging stays possible.
bool OnDrawingPage() { return Palette() && Palette()->Page() == 0; }
bool BothIcings() { return Palette() && Palette()->isIcing && Palette()->isMainIcing; }
}  // namespace

engine::Handle<Tong> Tong::Instance;

void IODraggable::Describe(engine::Type<IODraggable>& type) {
    type.Base<IObject>()
        .Field("item", &IODraggable::item)
        .Field("scale", &IODraggable::scale)
        .Field("isCustomScale", &IODraggable::isCustomScale)
        .Field("orientationAngle", &IODraggable::orientationAngle)
        .Field("customScaleVal", &IODraggable::customScaleVal)
        .Field("offsetTouch", &IODraggable::offsetTouch);
}

IObject* IODraggable::OnPointerDown(const PointerData& e) {
    platform::Log("IODRAGGABLE  PALETTE POS: {}", Palette() ? Palette()->Page() : -1);
    // On the drawing page the item takes part as a tap target only; the null result means it does
    // not claim the press.
    if (OnDrawingPage()) {
        pallettePosition = LocalPosition();
        StartRoutine(OnTap());
        return nullptr;
    }
    if (!item || !iSystem) return nullptr;
    engine::Object& made = Instantiate(*item, &iSystem->GetTransform());
    auto& t = made.GetTransform();
    t.SetLocalScale(isCustomScale ? customScaleVal : glm::vec3(scale));
    const glm::vec3 here = GetTransform().Position();
    // The touch offset shifts x and y, while the depth stays that of the palette item.
    t.SetPosition({here.x + offsetTouch.x, here.y + offsetTouch.y, here.z});
    t.SetEuler(orientationAngle);
    made.SetName(GetObject().Name());
    IObject* topping = made.GetComponent<IObject>();
    if (!topping) return nullptr;
    // The new topping needs its system before it handles the press, since the hover and release
    // steps get the camera and the pizza from it.
    topping->SetISystem(iSystem.TryGet());
    // Hands the same press on and returns the topping's answer, so the drag belongs to the new
    // object and not to the palette item.
    return topping->OnPointerDown(e);
}

IObject* IODraggable::OnPointerUp(const PointerData&) {
    if (Tong::Instance) Tong::Instance->UnhideMesh();
    return nullptr;
}

void IOProperPlace::Describe(engine::Type<IOProperPlace>& type) {
    type.Base<IObject>()
        .Field("sidePlaceFlat", &IOProperPlace::sidePlaceFlat)
        .Field("objAngleVector", &IOProperPlace::objAngleVector)
        .Field("sideFaceAngle", &IOProperPlace::sideFaceAngle)
        .Field("sideFaceAngleZ", &IOProperPlace::sideFaceAngleZ)
        .Field("sideLowerAngle", &IOProperPlace::sideLowerAngle)
        .Field("sideFaceDepth", &IOProperPlace::sideFaceDepth)
        .Field("normalDepth", &IOProperPlace::normalDepth);
}

IObject* IOProperPlace::OnPointerDown(const PointerData& e) {
    auto& t = GetTransform();
    // Taken in world space before the parent changes; the grab offset is worked out from it.
    pallettePosition = t.Position();
    if (!IsFree() || OnDrawingPage()) return nullptr;
    // A topping lifted off the pizza must stop turning with it. Having no parent also makes its
    // local and world coordinates equal during the drag, which the Rotate methods rely on.
    t.SetParent(nullptr, true);
    SoundManager::Play(kPickSound);
    // OnPointerUp switches this collider off again under the same icing test, so keep the two
    // conditions alike.
    if (!BothIcings() && Palette()) Palette()->EnableAboveCollider(true);
    targetData = e;
    touchPoint = ScreenToWorld(e.position);
    // Remembers where the topping was relative to the finger, slightly raised, so that it does not
    // jump onto the touch point.
    offset = pallettePosition - touchPoint + kGrabLift;
    draggingPointerId = e.pointerId;
    // The tongs come back at every pick-up, whether from the palette or off the pizza.
    if (Tong::Instance) {
        Tong::Instance->UnhideMesh();
        Tong::Instance->SetPosition(t.Position());
    }
    return this;
}

void IOProperPlace::IUpdate() {
    // targetData is set from press to release, so a resting topping is skipped here. The final
    // scene also freezes one that is still held.
    if (!targetData || finalsceneManager::FinalSet()) return;
    // Uses the touch point read in the previous step, so the topping trails the finger by one
    // frame. If it was grabbed exactly at the touch point, half the grab lift (0.1) plus kLift
    // (0.4) holds it 0.5 above the finger.
    currPos = touchPoint + kFollowShare * offset;
    GetTransform().SetPosition(currPos + kLift);
    touchPoint = ScreenToWorld(HeldPosition());
    OnHover();
}

// Works on the position IUpdate has just set. A hit of the first ray snaps the topping to the
// surface, and the tags of the collider choose its rotation; the results stay in hitInfo and
// hitInfo_ for the release.
void IOProperPlace::OnHover() {
    auto& t = GetTransform();
    if (Tong::Instance) Tong::Instance->SetPosition(t.Position());
    ray = PitchedRay(t.Position());
    engine::Camera* camera = iSystem ? iSystem->Camera() : nullptr;
    ray_ = {camera ? camera->GetTransform().Position() : glm::vec3(0), glm::normalize(t.Position())};
    hitInfo = engine::physics3d::Physics3D::Raycast(ray.origin, ray.direction, kCastDistance, kDropMask);
    // Cleared each time so that a release cannot act on an old hit; the second ray is cast only if
    // the first one misses.
    hitInfo_ = {};
    if (!hitInfo)
        hitInfo_ = engine::physics3d::Physics3D::Raycast(ray_.origin, ray_.direction, kCastDistance, kDropMask);
    if (!hitInfo && !hitInfo_) {
        t.SetEuler(objAngleVector);
        return;
    }
    // Only the second ray hit: the topping stays at the finger, its rotation as it was.
    if (!hitInfo) return;
    pos = hitInfo.point;
    // Setting the hit point anew each frame keeps the small shifts made by RotateObj and
    // RotateObj2 from adding up.
    t.SetPosition(pos);
    const engine::Object& hit = hitInfo.collider->GetObject();
    if (ColliderTag::Has(hit, "UpperSurface")) {
        t.SetEuler(objAngleVector);
    } else if (ColliderTag::Has(hit, "Cake")) {
        // Both tests are strict. A height of -8 is inside the band and -10.5 is below the lowest
        // limit, so both use RotateObj3; -9 is in neither and is treated as the ordinary side.
        const float y = t.Position().y;
        if (y < kLowestSide || (kLowerBandFrom < y && y < kLowerBandTo))
            RotateObj3();
        else if (sidePlaceFlat)
            RotateObj2();
        else
            RotateObj();
    }
}

// Finds the turn that points the topping's forward axis away from the pizza's centre towards the
// given place, and returns just its y angle in degrees.
float IOProperPlace::Yaw(glm::vec3 from) const {
    engine::Object* cake = iSystem ? iSystem->GetTargetObj() : nullptr;
    if (!cake) return 0;
    const glm::vec3 d = from - cake->GetTransform().Position();
    // At the centre itself there is no direction, and normalising a zero vector would give invalid
    // numbers.
    if (glm::dot(d, d) < kSamePlace) return 0;
    const auto& t = GetTransform();
    const glm::quat q = glm::rotation(glm::normalize(t.Forward()), glm::normalize(d)) * t.Rotation();
    return engine::Transform::QuatToEuler(q).y;
}

void IOProperPlace::RotateObj3() {
    const float yaw = Yaw(GetTransform().Position());
    // The tilt is fixed and the yaw follows the place around the pizza: a yaw of 90 with a
    // sideLowerAngle of 30 gives 60.
    GetTransform().SetLocalEuler({kLowerTilt, yaw - float(sideLowerAngle), 0});
}

void IOProperPlace::RotateObj2() {
    auto& t = GetTransform();
    // Lowered before the yaw is taken, so the angle belongs to the final height.
    t.SetPosition(t.Position() - glm::vec3(0, 1, 0));
    const float yaw = Yaw(t.Position());
    t.SetEuler({0, yaw - float(sideFaceAngle), float(sideFaceAngleZ)});
    t.SetLocalPosition(t.LocalPosition() + glm::vec3(0, 0, sideFaceDepth));
}

glm::vec3 IOProperPlace::GetSurfaceNormalAtPosition(glm::vec3 position) {
    const auto hit = engine::physics3d::Physics3D::Raycast(position, {0, -1, 0}, 1e4f,
                                                           engine::physics3d::Physics3D::LayerMask({"Default"}));
    // A zero vector stands for a miss, as a real surface normal has length one; RotateObj tests
    // for it.
    return hit ? hit.normal : glm::vec3(0);
}

void IOProperPlace::RotateObj() {
    auto& t = GetTransform();
    const glm::vec3 n = GetSurfaceNormalAtPosition(t.Position());
    if (glm::dot(n, n) < kSamePlace) return;
    const glm::quat target = glm::rotation(glm::normalize(t.Up()), glm::normalize(n)) * t.Rotation();
    // The share of the turn made in one frame: 0.01 s gives 0.5, and 0.02 s or longer gives the
    // full turn. The clamp prevents overshooting after a slow frame.
    const float k = std::clamp(Time().deltaTime * kTurnRate, 0.0f, 1.0f);
    t.SetRotation(glm::slerp(t.Rotation(), target, k));
    t.SetLocalPosition(t.LocalPosition() + glm::vec3(0, 0, normalDepth));
}

IObject* IOProperPlace::OnPointerUp(const PointerData& e) {
    if (Tong::Instance) Tong::Instance->HideMesh();
    // Another finger's release must not drop the topping.
    if (e.pointerId != draggingPointerId) return nullptr;
    draggingPointerId = EMPTY;
    if (!BothIcings() && Palette()) Palette()->EnableAboveCollider(false);
    // Stops IUpdate from moving the topping before its final place is decided.
    targetData.reset();
    OnInteractee();
    return this;
}

void IOProperPlace::OnInteractee() {
    engine::Object* cake = iSystem ? iSystem->GetTargetObj() : nullptr;
    // With no pizza the distance is made huge, so a hit of the second ray alone cannot keep the
    // topping.
    const float fromCake = cake ? glm::length(GetTransform().Position() - cake->GetTransform().Position()) : 1e30f;
    // A hit of the first ray always keeps the topping. A hit of the second counts only within
    // kKeepDistance of the pizza's centre.
    if (!hitInfo && (!hitInfo_ || fromCake > kKeepDistance)) {
        // Leaves the registry before being destroyed, so that no entry for it remains.
        if (iSystem) iSystem->RemoveIObject(*this);
        Destroy(GetObject());
        SoundManager::Play(kLostSound);
        return;
    }
    platform::Log("spawned");
    // As a child of the pizza the topping turns with it, and RemoveCake finds it there on a reset.
    if (cake) GetTransform().SetParent(&cake->GetTransform(), true);
    SoundManager::Play(kPlaceSound);
}

void Tong::Describe(engine::Type<Tong>& type) {
    type.Operation("HideMesh", &Tong::HideMesh).Operation("UnhideMesh", &Tong::UnhideMesh);
}

void Tong::Awake() {
    // The first tongs stay in charge; a duplicate removes itself without replacing Instance.
    if (Instance && Instance.TryGet() != this) {
        Destroy(GetObject());
        return;
    }
    Instance = engine::Handle<Tong>(this);
    meshRenderer = engine::Handle<engine::render3d::MeshRenderer3D>(
        GetObject().GetComponentInChildren<engine::render3d::MeshRenderer3D>(true));
}

void Tong::SetPosition(glm::vec3 position) { GetTransform().SetPosition(position); }

void Tong::HideMesh() {
    // Switches the renderers and not the object, so hidden tongs remain active and can still be
    // moved.
    for (auto* r : GetObject().GetComponentsInChildren<engine::render3d::MeshRenderer3D>(true)) r->SetEnabled(false);
}

void Tong::UnhideMesh() {
    for (auto* r : GetObject().GetComponentsInChildren<engine::render3d::MeshRenderer3D>(true)) r->SetEnabled(true);
}

// Asks one renderer for all of them, which holds because HideMesh and UnhideMesh switch the whole
// set together.
bool Tong::Shown() const { return meshRenderer && meshRenderer->Enabled(); }

void IOCreaming::Describe(engine::Type<IOCreaming>& type) {
    type.Base<IObject>()
        .Field("creamingColor", &IOCreaming::creamingColor)
        .Field("isReverse", &IOCreaming::isReverse)
        .Field("mainIcing", &IOCreaming::mainIcing)
        .Field("unicornIcing1", &IOCreaming::unicornIcing1)
        .Field("unicornIcing2", &IOCreaming::unicornIcing2)
        .Field("unicornIcing3", &IOCreaming::unicornIcing3)
        .Field("unicornIcing4", &IOCreaming::unicornIcing4)
        .Field("unicornIcing5", &IOCreaming::unicornIcing5)
        .Field("unicornIcing6", &IOCreaming::unicornIcing6)
        .Field("unicornIcing7", &IOCreaming::unicornIcing7);
}

void IOCreaming::FirstFrameStep() {
    auto& t = GetTransform();
    engine::Object* picture = t.ChildCount() > 0 ? &t.Child(0).GetObject() : nullptr;
    spriteRenderer = engine::Handle<engine::render3d::MeshRenderer3D>(
        picture ? picture->GetComponent<engine::render3d::MeshRenderer3D>() : nullptr);
}

IObject* IOCreaming::OnPointerDown(const PointerData& e) {
    // OnTap compares against this position, and OnPointerUp puts the button back to it.
    pallettePosition = LocalPosition();
    if (!IsFree()) return nullptr;
    platform::Log("icing Btn pressed");
    SoundManager::Play(kTapSound);
    HoldPointer(e);
    StartRoutine(OnTap());
    return this;
}

IObject* IOCreaming::OnPointerUp(const PointerData& e) {
    if (e.pointerId != draggingPointerId) return nullptr;
    draggingPointerId = EMPTY;
    SetLocalPosition(pallettePosition);
    targetData.reset();
    return this;
}

engine::Routine IOCreaming::OnTap() {
    platform::Log("Ontap------------------------");
    // Comes before the movement test, so a press that turns into a drag also brings up the tick.
    if (Palette()) Palette()->ShowDoneTick();
    auto still = [this] {
        const glm::vec3 d = LocalPosition() - pallettePosition;
        return glm::dot(d, d) < kSamePlace;
    };
    if (!still()) co_return;
    co_await engine::Seconds(0.1);
    // A release during the wait has already put the button back, so a quick tap passes this test,
    // while a button still held away from its place does not.
    if (!still()) co_return;
    Apply();
    co_await engine::NextFrame();
}

void IOCreaming::ReverseCallOnce() {
    IEPalette* p = Palette();
    if (!p) return;
    p->isIcing = p->isMainIcing = false;
    if (p->icingObj) p->icingObj->SetActive(false);
    if (p->mainIcingObj) p->mainIcingObj->SetActive(false);
    p->hideAllUnicornIcing();
    // With the icing gone the upper collider comes back on, except on the drawing page.
    p->EnableAboveCollider(p->Page() != 0);
}

void IOCreaming::CallOnce() {
    IEPalette* p = Palette();
    if (!p) return;
    // The plain icing replaces the main icing and the unicorn layers, so those are cleared before
    // it is shown and coloured.
    p->isMainIcing = false;
    if (p->mainIcingObj) p->mainIcingObj->SetActive(false);
    p->hideAllUnicornIcing();
    p->isIcing = true;
    if (p->icingObj) p->icingObj->SetActive(true);
    p->EnableAboveCollider(false);
    if (IOScrollingObject::Instance) IOScrollingObject::Instance->ChangeCreamingColor(creamingColor);
}

// The first matching branch wins, in the order reverse, main icing, unicorn layers, plain icing. A
// button with both isReverse and mainIcing set therefore just clears.
void IOCreaming::Apply() {
    IEPalette* p = Palette();
    if (!p) return;
    auto layer = [p](int i) { return p->UnicornLayer(i); };
    auto set = [](engine::Object* o, bool on) {
        if (o) o->SetActive(on);
    };
    auto toggle = [](engine::Object* o) {
        if (o) o->SetActive(!o->ActiveSelf());
    };
    auto icingOff = [&] {
        p->isIcing = false;
        set(p->icingObj.TryGet(), false);
    };
    const std::array<bool, 7> layers{unicornIcing1, unicornIcing2, unicornIcing3, unicornIcing4,
                                     unicornIcing5, unicornIcing6, unicornIcing7};
    if (isReverse) {
        ReverseCallOnce();
    } else if (mainIcing) {
        p->isMainIcing = true;
        set(p->mainIcingObj.TryGet(), true);
        p->hideAllUnicornIcing();
        icingOff();
    } else if (layers[0] || layers[1]) {
        // Layers count from 1 here, while the array counts from 0. Layers 1 and 2 exclude each
        // other: 3 - on gives 2 for layer 1 and 1 for layer 2.
        const int on = layers[0] ? 1 : 2;
        p->isMainIcing = true;
        set(layer(3 - on), false);
        // A toggle, so a second tap on the same button takes the layer off again.
        toggle(layer(on));
        icingOff();
    } else if (layers[2] || layers[3]) {
        p->isMainIcing = true;
        // Layers 3 and 4 toggle independently and leave the other unicorn layers as they are.
        toggle(layer(layers[2] ? 3 : 4));
        icingOff();
    } else if (layers[4] || layers[5] || layers[6]) {
        // Layers 5 to 7 replace every other unicorn layer. They are set and not toggled, so hiding
        // has to come first and a second tap leaves the layer on.
        const int on = layers[4] ? 5 : layers[5] ? 6 : 7;
        icingOff();
        p->isMainIcing = true;
        p->hideAllUnicornIcing();
        set(layer(on), true);
    } else {
        // A button with none of the flags set is a plain colour button.
        CallOnce();
    }
}

void IOStaticImg::Describe(engine::Type<IOStaticImg>& type) { type.Base<IObject>(); }

}  // namespace pizzaMaker

/*
 * Turns swatch taps into a choice of brush and paints decals on the pizza while a press is
 * drawing. A tap that stays in place activates a brush object if the swatch is a shape, and
 * reports the swatch to the scrolling object. The active DecalBrush then reads the held position
 * from that object each frame, finds the painted layer under it by raycast and drives its painter.
 * The manager keeps the shared colour and looks the painters up on each request, since a reset
 * replaces the pizza.
 */
#include "games/maker3d/Swatches.h"

#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render3d/DecalPainter.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/maker3d/IOScrollingObject.h"
#include "games/maker3d/InteractiveSystem.h"
#include "games/maker3d/SoundManager.h"
#include "platform/Log.h"

namespace pizzaMaker {
namespace {
// The swatch prefab must keep this child order: picture first, selection ring second.
constexpr int kRingChild = 1, kPictureChild = 0;

engine::Object* SwatchChild(engine::Object& o, int i) {
    auto& t = o.GetTransform();
    return i < t.ChildCount() ? &t.Child(i).GetObject() : nullptr;
}
}  // namespace

void IOTapOnPalletteObj::Describe(engine::Type<IOTapOnPalletteObj>& type) {
    type.Base<IObject>()
        .Field("uniqueID", &IOTapOnPalletteObj::uniqueID)
        .Field("commonID", &IOTapOnPalletteObj::commonID)
        .Field("brushDecalNo", &IOTapOnPalletteObj::brushDecalNo);
}

void IOTapOnPalletteObj::CreationStep() {
    IObject::CreationStep();
    borderSprite = engine::Handle<engine::Object>(SwatchChild(GetObject(), kRingChild));
    // The ring starts hidden and shows once SpriteSwitchOn is called.
    if (borderSprite) borderSprite->SetActive(false);
}

IObject* IOTapOnPalletteObj::OnPointerDown(const PointerData&) {
    // Stored before the routine starts, because OnTap measures movement from this point.
    pallettePosition = LocalPosition();
    StartRoutine(OnTap());
    return this;
}

// The position is compared at once and again after a tenth of a second. A swatch that has moved by
// then was dragged or scrolled, so the routine ends without sound or selection.
engine::Routine IOTapOnPalletteObj::OnTap() {
    auto still = [this] {
        const glm::vec3 d = LocalPosition() - pallettePosition;
        // The squared length is compared, so kSamePlace is in squared units.
        return glm::dot(d, d) < kSamePlace;
    };
    if (!still()) co_return;
    co_await engine::Seconds(0.1);
    if (!still()) co_return;
    SoundManager::Play(kTapSound);
    SwitchingSprite();
    co_await engine::NextFrame();
}

void IOTapOnPalletteObj::SwitchingSprite() {
    // A swatch with another commonID leaves the active brush as it is, but is still reported
    // below.
    if (commonID == "Shape") {
        platform::Log("color for Shape");
        if (iSystem && iSystem->brushDecals) iSystem->brushDecals->activateBrush(brushDecalNo);
    }
    if (IOScrollingObject::Instance) IOScrollingObject::Instance->ChangeInBrush(uniqueID, commonID, *this);
}

// Changes this swatch alone; switching off the previously selected one is up to the caller.
void IOTapOnPalletteObj::SpriteSwitchOn() {
    selected = true;
    if (borderSprite) borderSprite->SetActive(true);
}

void IOTapOnPalletteObj::SpriteSwitchOff() {
    selected = false;
    if (borderSprite) borderSprite->SetActive(false);
}

void IOTapOnSwitchColorPalObj::Describe(engine::Type<IOTapOnSwitchColorPalObj>& type) {
    type.Base<IOTapOnPalletteObj>().Field("diffSprite", &IOTapOnSwitchColorPalObj::diffSprite);
}

void IOTapOnSwitchColorPalObj::CreationStep() {
    // The base step finds and hides the ring, so it has to be kept in this override.
    IOTapOnPalletteObj::CreationStep();
    engine::Object* picture = SwatchChild(GetObject(), kPictureChild);
    sprite = engine::Handle<engine::render3d::MeshRenderer3D>(
        picture ? picture->GetComponent<engine::render3d::MeshRenderer3D>() : nullptr);
}

void IOTapOnSwitchColorPalObj::FirstFrameStep() {
    if (IOScrollingObject::Instance) IOScrollingObject::Instance->AddSwitchColorPalObjs(*this);
}

void IOTapOnSwitchColorPalObj::ChangeBrushSprite(const std::string& name) {
    for (auto& s : diffSprite) {
        if (!s) continue;
        const auto cut = s->name.find('_');
        if (cut == std::string::npos) continue;
        const auto rest = s->name.substr(cut + 1);
        // For a picture named "brush_Red_2" the rest is "Red_2" and the part compared is "Red".
        // With "brush_Red" there is no second underscore, so the whole rest is compared.
        if (rest.substr(0, rest.find('_')) != name) continue;
        if (sprite) {
            // The material is read, given the new texture and written back, which keeps its other
            // settings.
            auto m = sprite->MaterialOf(0);
            m.texture = s;
            sprite->SetMaterial(0, m);
        }
        return;
    }
}

void paintDecalManager::Describe(engine::Type<paintDecalManager>& type) {
    type.Field("brushes", &paintDecalManager::brushes)
        .Operation("activateBrush", &paintDecalManager::activateBrush)
        .Operation("deactivateAll", &paintDecalManager::deactivateAll);
}

// All brushes go off first, so at most one is left on. An index outside the list leaves none: with
// four brushes, 4 or -1 just clears them.
void paintDecalManager::activateBrush(int x) {
    deactivateAll();
    if (x >= 0 && x < int(brushes.size()) && brushes[size_t(x)]) brushes[size_t(x)]->SetActive(true);
}

void paintDecalManager::setColor(glm::vec4 c) {
    // Kept as well as applied, because painters of a later pizza have not received it; DecalBrush
    // copies it at the start of a stroke.
    color = c;
    for (auto* d : Decals()) d->color = c;
}

void paintDecalManager::deactivateAll() {
    for (auto& b : brushes)
        if (b && b->ActiveSelf()) b->SetActive(false);
}

// The manager must sit below the InteractiveSystem in the hierarchy. With no such parent or no
// pizza the list is empty, so callers can loop over it without a test.
std::vector<engine::render3d::DecalPainter*> paintDecalManager::Decals() const {
    auto* root = GetObject().GetComponentInParent<InteractiveSystem>();
    engine::Object* cake = root ? root->GetTargetObj() : nullptr;
    if (!cake) return {};
    return cake->GetComponentsInChildren<engine::render3d::DecalPainter>(true);
}

void DecalBrush::Describe(engine::Type<DecalBrush>& type) {
    type.Field("shape", &DecalBrush::shape).Field("size", &DecalBrush::size);
}

void DecalBrush::Update() {
    auto* scrolling = IOScrollingObject::Instance.TryGet();
    if (!scrolling || !scrolling->Drawing()) {
        // Ending the stroke here makes the next press look for its layer again.
        stroking_ = false;
        return;
    }
    const glm::vec2 at = scrolling->HeldPosition();
    auto* manager = GetObject().GetComponentInParent<paintDecalManager>();
    engine::PointerEvent e;
    e.pointerId = scrolling->pointerId;
    e.position = at;
    // A stroke stays with the painter it began on, even when the finger passes over another layer.
    // If that painter is gone, the code below begins a new stroke.
    if (stroking_ && painter_) {
        painter_->OnDrag(e);
        return;
    }
    // A new stroke starts on whichever painted layer of the pizza the finger meets first.
    const engine::Camera* camera = engine::Camera::Main3D();
    if (!manager || !camera) return;
    const engine::Ray r = camera->ScreenRay(at);
    for (const auto& hit : engine::physics3d::Physics3D::RaycastAll(r.origin, r.direction, camera->farClip)) {
        if (hit.collider->isTrigger) continue;
        for (auto* painter : manager->Decals()) {
            // A painter matches when it is on the object that was hit and covers the same submesh,
            // so one mesh can carry several painted layers.
            if (&painter->GetObject() != &hit.collider->GetObject() || painter->submesh != hit.submesh) continue;
            if (!painter->IsActiveAndEnabled()) continue;
            // Shape, size and colour are set before the press is passed on, so the stroke begins
            // with them.
            painter->brush = shape;
            painter->brushSize = size;
            painter->color = manager->color;
            painter->OnPointerDown(e);
            painter_ = engine::Handle<engine::render3d::DecalPainter>(painter);
            stroking_ = true;
        }
        // The first solid hit ends the search even if it has no painter, so paint does not go
        // through to something behind it.
        return;
    }
}

}  // namespace pizzaMaker

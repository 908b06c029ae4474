/*
 * Turns the pizza under a dragging finger, marks the presses that paint instead, glides the camera
 * between two views and handles the choice of colour and shape swatches. A press stores the
 * pointer and decides once whether it paints; the per-frame update then reads the held position
 * and turns the target by the change since the last recorded one, until the release of that same
 * pointer resets the state. Creation must link the root before the pizza, icing and cake
 * references are taken from it, and the first frame fills the camera views and colour table that
 * later calls read.
 */
#include "games/maker3d/IOScrollingObject.h"

#include <charconv>

#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Screen.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/maker3d/IEPalette.h"
#include "games/maker3d/InteractiveSystem.h"
#include "games/maker3d/SoundManager.h"
#include "games/maker3d/Swatches.h"
#include "games/maker3d/Turntable.h"
#include "platform/Log.h"

namespace pizzaMaker {

engine::Handle<IOScrollingObject> IOScrollingObject::Instance;

void IOScrollingObject::Describe(engine::Type<IOScrollingObject>& type) {
    type.Base<IObject>()
        .Field("starOnDrag", &IOScrollingObject::starOnDrag)
        .Operation("OnTapCameraButton", &IOScrollingObject::OnTapCameraButton)
        .Operation("setCamtoDefaultView", &IOScrollingObject::setCamtoDefaultView);
}

// "FF8908" reads as the pairs 255, 137 and 8, giving about 1, 0.537 and 0.031 with alpha 1. A
// leading # makes seven characters and is refused.
std::optional<glm::vec4> IOScrollingObject::ParseHex(const std::string& hex) {
    if (hex.size() != 6) return std::nullopt;
    glm::vec4 c{0, 0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        int v = 0;
        const char* from = hex.data() + 2 * i;
        auto [end, error] = std::from_chars(from, from + 2, v, 16);
        // from_chars stops at the first bad character without an error, so "1G" yields 1; the end
        // check is what refuses it.
        if (error != std::errc() || end != from + 2) return std::nullopt;
        c[i] = float(v) / 255.0f;
    }
    return c;
}

// Looked up afresh on each call, unlike the caching base version.
engine::physics2d::BoxCollider2D* IOScrollingObject::ScrollingCollider() {
    return GetObject().GetComponent<engine::physics2d::BoxCollider2D>();
}

void IOScrollingObject::CreationStep() {
    Instance = engine::Handle<IOScrollingObject>(this);
    shouldDraw = true;
    // Swatches must be added after this point, or they are lost.
    switchColorPalObjs.clear();
    // The base step finds the root, which SetReference then reads for the pizza and the icing.
    IObject::CreationStep();
    SetReference();
    if (starOnDrag) starOnDrag->SetActive(false);
}

void IOScrollingObject::FirstFrameStep() {
    // Replaces the layer set by the base creation step, so casts on the objects' layer leave this
    // one out.
    GetObject().SetLayer(kScrollingLayer);
    horizontalOnly = verticalOnly = true;
    if (auto* box = ScrollingCollider()) {
        box->isTrigger = true;
        if (iSystem)
            if (auto* rootBox = iSystem->GetObject().GetComponent<engine::physics2d::BoxCollider2D>()) {
                box->offset = rootBox->offset;
                box->size = rootBox->size;
            }
    }
    colorArr = {{{"29AEFD", "Blue"},
                 {"01CF8B", "Seagreen"},
                 {"71B901", "Green"},
                 {"AD38CA", "Blueberry"},
                 {"FF8908", "Mango"},
                 {"CA6733", "Chocolate"},
                 {"FFCAF2", "Vanilla"},
                 {"FFCAF2", "Strawberry"}}};
    // posA and posC hold camera angles, posB and posD the positions that go with them.
    posA = {17.132f, 0, 0};
    posB = {3.58f, 0, 0};
    posC = {35, 0, 0};
    posD = {3.58f, 7.75f, 1};
}

void IOScrollingObject::SetReference() {
    engine::Object* pizza = iSystem ? iSystem->GetTargetObj() : nullptr;
    SetReference(pizza, iSystem ? iSystem->icingCakeObj.TryGet() : nullptr);
}

void IOScrollingObject::SetReference(engine::Object* pizza, engine::Object* icing) {
    targetObj = engine::Handle<engine::Object>(pizza);
    creamingObj = engine::Handle<engine::Object>(icing);
    cake = engine::Handle<CakeColoring>(pizza ? pizza->GetComponent<CakeColoring>() : nullptr);
}

bool IOScrollingObject::HitsPizza(glm::vec2 screen) {
    const engine::Ray r = PitchedRay(ScreenToWorld(screen));
    const auto hit = engine::physics3d::Physics3D::Raycast(r.origin, r.direction, kCastDistance, kDropMask);
    return hit && ColliderTag::Has(hit.collider->GetObject(), "Cake");
}

IObject* IOScrollingObject::OnPointerDown(const PointerData& e) {
    // A second finger is claimed but otherwise ignored, so it cannot disturb the drag in progress.
    if (pointerId != EMPTY) return this;
    targetData = e;
    pointerId = e.pointerId;
    horizontalOnly = verticalOnly = true;
    lastTouch = {e.position, 0};
    draggedDistance = glm::vec3(0);
    touchFail = false;
    // touchFail marks the press as painting and stays set until the release, even if the finger
    // slides off the pizza.
    if (targetObj && IEPalette::Instance && IEPalette::Instance->Page() == 0 && HitsPizza(e.position)) touchFail = true;
    return this;
}

void IOScrollingObject::IUpdate() {
    if (!targetData) return;
    const glm::vec2 at = HeldPosition();
    // Screen y grows upwards, so this is the top left part of the screen. lastTouch stays put
    // meanwhile, and the drag is measured from it once the finger leaves the band.
    if (at.x <= kTopBandWidth && at.y >= engine::Screen::Height() - kTopBandHeight) return;
    currentTouch = {at, 0};
    draggedDistance = lastTouch - currentTouch;
    {
        const engine::Ray r = PitchedRay(ScreenToWorld(at));
        const bool hit = bool(engine::physics3d::Physics3D::Raycast(r.origin, r.direction, kCastDistance, kDropMask));
        if (hit && shouldDraw && touchFail) return;  // painting, not turning
    }
    SoundManager::Stop();
    // A held finger that is not painting cancels a running camera glide.
    if (moveTowardsCamera) StopRoutine(moveTowardsCamera);
    if (glm::length(lastTouch - currentTouch) > 0.1f && !touchFail) {
        // The first clear movement picks the axis for the whole press: a drag that began
        // vertically does not turn the pizza later, and one that began sideways ignores frames
        // that are mostly vertical.
        if (std::abs(draggedDistance.x) > std::abs(draggedDistance.y)) {
            if (!horizontalOnly) return;
            verticalOnly = false;
            if (cake) cake->moving = false;
            // One pixel is one degree, and the cap applies to the whole vector: a difference of
            // (-8, 6) has length 10, is scaled to (-6.4, 4.8) and turns the pizza by -6.4 degrees.
            if (glm::length(draggedDistance) > kMaxTurnPerFrame)
                draggedDistance = glm::normalize(draggedDistance) * kMaxTurnPerFrame;
            if (targetObj) {
                auto& t = targetObj->GetTransform();
                t.SetLocalRotation(t.LocalRotation() * engine::Transform::EulerToQuat({0, draggedDistance.x, 0}));
            }
        } else {
            if (!verticalOnly) return;
            horizontalOnly = false;
        }
    }
    lastTouch = {at, 0};
}

IObject* IOScrollingObject::OnPointerUp(const PointerData& e) {
    // The release of another finger is answered without ending the drag.
    if (e.pointerId != pointerId) return this;
    targetData.reset();
    offset = glm::vec3(0);
    touchFail = false;
    lastTouch = glm::vec3(0);
    pointerId = EMPTY;
    if (starOnDrag) starOnDrag->SetActive(false);
    SoundManager::Stop();
    if (cake) cake->moving = true;
    return this;
}

// Switches the whole list off before its first entry goes on, so an earlier choice does not stay
// selected beside it.
void IOScrollingObject::SelectFirst(std::vector<engine::Handle<IObject>>& list) {
    for (auto& item : list)
        if (auto* swatch = dynamic_cast<IOTapOnPalletteObj*>(item.TryGet())) swatch->SpriteSwitchOff();
    if (list.empty()) return;
    if (auto* first = dynamic_cast<IOTapOnPalletteObj*>(list.front().TryGet())) {
        first->SwitchingSprite();
        first->SpriteSwitchOn();
    }
}

void IOScrollingObject::GetLists(std::vector<engine::Handle<IObject>> l1, std::vector<engine::Handle<IObject>> l2) {
    listCat1 = std::move(l1);
    listCat2 = std::move(l2);
    SelectFirst(listCat1);
    SelectFirst(listCat2);
}

// Colours and shapes are separate groups: choosing in one switches off only that group's list. A
// colour id that fails to parse keeps the old colour, though the swatch is still switched on.
void IOScrollingObject::ChangeInBrush(const std::string& id, const std::string& kind, IOTapOnPalletteObj& swatch) {
    if (swatch.selected) return;
    paintDecalManager* decals = iSystem ? iSystem->brushDecals.TryGet() : nullptr;
    if (kind == "Color") {
        for (auto& item : listCat1)
            if (auto* s = dynamic_cast<IOTapOnPalletteObj*>(item.TryGet())) s->SpriteSwitchOff();
        if (auto c = ParseHex(id)) {
            platform::Log("color {} {} {} {}", c->r, c->g, c->b, c->a);
            if (decals) decals->setColor(*c);
            currentColor = *c;
        }
    } else if (kind == "Shape") {
        platform::Log("color SHAPE selected, current color:{} {} {} {}", currentColor.r, currentColor.g, currentColor.b,
                      currentColor.a);
        // A shape choice carries no colour, so the last one chosen is sent again.
        if (decals) decals->setColor(currentColor);
        for (auto& item : listCat2)
            if (auto* s = dynamic_cast<IOTapOnPalletteObj*>(item.TryGet())) s->SpriteSwitchOff();
    }
    swatch.SpriteSwitchOn();
}

void IOScrollingObject::ChangePalBrushColor(const std::string& hex) {
    std::string name;
    for (auto& row : colorArr)
        if (row[0] == hex) {
            name = row[1];
            break;
        }
    // The comparison is case sensitive, and a code that is not in the table reaches the swatches
    // as an empty name.
    for (auto& s : switchColorPalObjs)
        if (s) s->ChangeBrushSprite(name);
}

void IOScrollingObject::ChangeCreamingColor(glm::vec4 color) {
    if (!creamingObj) return;
    if (auto* r = creamingObj->GetComponent<engine::render3d::MeshRenderer3D>()) {
        // m is a copy, so the new colour takes effect only through SetMaterial.
        auto m = r->MaterialOf(0);
        m.color = color;
        r->SetMaterial(0, m);
    }
}

void IOScrollingObject::AddSwitchColorPalObjs(IOTapOnSwitchColorPalObj& swatch) {
    switchColorPalObjs.emplace_back(swatch);
}

void IOScrollingObject::StartGlide(glm::vec3 angles, glm::vec3 position) {
    // Two glides at once would both move the same camera.
    if (moveTowardsCamera) StopRoutine(moveTowardsCamera);
    moveTowardsCamera = StartRoutine(Glide(angles, position));
}

void IOScrollingObject::OnTapCameraButton() {
    // toggleButton starts true, so the first tap goes to posC and posD and the next to posA and
    // posB.
    const bool was = toggleButton;
    toggleButton = !toggleButton;
    if (was)
        StartGlide(posC, posD);
    else
        StartGlide(posA, posB);
}

void IOScrollingObject::setCamtoDefaultView() { StartGlide(posA, posB); }

engine::Routine IOScrollingObject::Glide(glm::vec3 angles, glm::vec3 position) {
    engine::Camera* camera = iSystem ? iSystem->Camera() : nullptr;
    if (!camera) co_return;
    auto& t = camera->GetTransform();
    // Angles move as plain numbers, so they are kept here rather than read back from the rotation.
    glm::vec3 euler = t.LocalEuler();
    while (true) {
        const glm::vec3 dp = t.LocalPosition() - position;
        if (euler == angles || glm::dot(dp, dp) < kSamePlace) co_return;
        // Each frame covers a fifth of what is left: a gap of 10 becomes 8, then 6.4. The target
        // is approached ever more slowly, so the check above accepts a squared distance under
        // 1e-10, which is 0.00001 units.
        euler += (angles - euler) * kGlideStep;
        t.SetLocalEuler(euler);
        t.SetLocalPosition(t.LocalPosition() + (position - t.LocalPosition()) * kGlideStep);
        co_await engine::NextFrame();
    }
}

}  // namespace pizzaMaker

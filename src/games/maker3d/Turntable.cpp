/*
 * Turns the pizza at a speed written by a separate play/pause control, and tints it when it is
 * baked. CakeColoring applies speedOfRotation in IUpdate while moving is set; ClickEvent_ keeps
 * isPlay and writes kTurningSpeed or 0 into the pizza it refers to. The button's colour goes to
 * the image that finalsceneManager holds.
 */
#include "games/maker3d/Turntable.h"

#include "engine/data/Type.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "games/maker3d/SoundManager.h"
#include "games/maker3d/finalsceneManager.h"
#include "platform/Log.h"

namespace pizzaMaker {

engine::Handle<ClickEvent_> ClickEvent_::Instance;

void CakeColoring::Describe(engine::Type<CakeColoring>& type) {
    type.Base<IObject>()
        .Field("speedOfRotation", &CakeColoring::speedOfRotation)
        .Field("switchOff", &CakeColoring::switchOff)
        .Field("red", &CakeColoring::red)
        .Field("green", &CakeColoring::green)
        .Field("blue", &CakeColoring::blue)
        .Operation("ChangeColorToCook", &CakeColoring::ChangeColorToCook)
        .Operation("ChangeRotationSpeed", &CakeColoring::ChangeRotationSpeed);
}

void CakeColoring::OnEnable() {
    objRenderer =
        engine::Handle<engine::render3d::MeshRenderer3D>(GetObject().GetComponent<engine::render3d::MeshRenderer3D>());
}

void CakeColoring::FirstFrameStep() {
    moving = true;
    GetObject().SetLayer(0);
    // With switchOff set, the object leaves the scene on its first frame and must be activated
    // again to show.
    if (switchOff) GetObject().SetActive(false);
}

void CakeColoring::IUpdate() {
    if (!moving) return;
    auto& t = GetTransform();
    // Multiplying on the right turns about the pizza's own y axis, so a tilt is kept. At 80
    // degrees a second, a frame of 0.05 s adds 4 degrees.
    t.SetLocalRotation(t.LocalRotation() * engine::Transform::EulerToQuat({0, speedOfRotation * Time().deltaTime, 0}));
}

IObject* CakeColoring::OnPointerDown(const PointerData&) { return IsFree() ? this : nullptr; }

void CakeColoring::ChangeColorToCook() {
    if (!objRenderer) {
        platform::Log("No renderer found on {}", GetObject().Name());
        return;
    }
    // The baked colour tints every part of the pizza, so the dough and what lies on it brown together.
    objRenderer->color = {red, green, blue, 1};
}

void ClickEvent_::Describe(engine::Type<ClickEvent_>& type) {
    type.Operation("PlayingToggle", &ClickEvent_::PlayingToggle)
        .Operation("stopRotation", &ClickEvent_::stopRotation)
        .Operation("rotationCheck", &ClickEvent_::rotationCheck);
}

void ClickEvent_::rotationCheck() {
    if (cakeColoring) cakeColoring->speedOfRotation = isPlay ? kTurningSpeed : 0;
}

void ClickEvent_::SetReference(CakeColoring* c) {
    cakeColoring = engine::Handle<CakeColoring>(c);
    // speedOfRotation defaults to 100, so without this call a new pizza could turn while isPlay is
    // false.
    rotationCheck();
}

void ClickEvent_::PlayingToggle() {
    // Kept because isPlay flips before the branch: stopping paints the button green, starting
    // paints it white.
    const bool was = isPlay;
    isPlay = !isPlay;
    engine::Image* image = finalsceneManager::instance ? finalsceneManager::instance->btnImage.TryGet() : nullptr;
    if (was) {
        SoundManager::Play(kToggleSound);
        if (cakeColoring) cakeColoring->speedOfRotation = 0;
        if (image) image->color = {0, 1, 0, 1};
    } else {
        if (cakeColoring) cakeColoring->speedOfRotation = kTurningSpeed;
        SoundManager::Play(kToggleSound);
        if (image) image->color = {1, 1, 1, 1};
    }
}

void ClickEvent_::stopRotation() {
    SoundManager::Stop();
    isPlay = false;
    if (cakeColoring) cakeColoring->speedOfRotation = 0;
}

}  // namespace pizzaMaker

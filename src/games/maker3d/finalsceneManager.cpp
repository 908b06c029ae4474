/*
 * Runs the ending as timed steps that overlap. finalAnim starts it once the turntable is still:
 * browning comes 3 s later, confetti at 4 s, and the change of scene 5 s after the confetti, at
 * about 9 s. StartEating is a separate entry that, after its own wait, flies the pizza to the
 * table and hides the listed UI. Both only raise a flag for the camera, and Update does the
 * gliding. Routine handles are kept so that eating can stop the browning and an earlier flight.
 */
#include "games/maker3d/finalsceneManager.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "Quibbo/PluginManager.h"
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "games/maker3d/Hints.h"
#include "games/maker3d/IEPalette.h"
#include "games/maker3d/IOScrollingObject.h"
#include "games/maker3d/InteractiveSystem.h"
#include "games/maker3d/Turntable.h"
#include "games/maker3d/UITween.h"
#include "platform/Log.h"

namespace pizzaMaker {

engine::Handle<finalsceneManager> finalsceneManager::instance;

void finalsceneManager::Describe(engine::Type<finalsceneManager>& type) {
    type.Field("finalPizzaAnim", &finalsceneManager::finalPizzaAnim)
        .Field("camFinalLocation", &finalsceneManager::camFinalLocation)
        .Field("camCenterLocation", &finalsceneManager::camCenterLocation)
        .Field("cakeTarget", &finalsceneManager::cakeTarget)
        .Field("confettiPanel", &finalsceneManager::confettiPanel)
        .Field("uiBtns", &finalsceneManager::uiBtns)
        .Field("_tutController", &finalsceneManager::_tutController)
        .Field("_uiTween", &finalsceneManager::_uiTween)
        .Field("_cakeRotateEvent", &finalsceneManager::_cakeRotateEvent)
        .Field("movementSpeed", &finalsceneManager::movementSpeed)
        .Field("parabolaHeight", &finalsceneManager::parabolaHeight)
        .Field("movementDuration", &finalsceneManager::movementDuration)
        .Field("tablePosition", &finalsceneManager::tablePosition)
        .Field("hideUIObjs", &finalsceneManager::hideUIObjs)
        .Field("palette", &finalsceneManager::palette)
        .Field("_interactive", &finalsceneManager::_interactive)
        .Operation("finalAnim", &finalsceneManager::finalAnim)
        .Operation("btnColorGreen", &finalsceneManager::btnColorGreen)
        .Operation("confettiPLay", &finalsceneManager::confettiPLay)
        .Operation("MoveCakeToTable", &finalsceneManager::MoveCakeToTable)
        .Operation("hideUIoBJfN", &finalsceneManager::hideUIoBJfN)
        .Operation("StartEating", &finalsceneManager::StartEating);
}

void finalsceneManager::Awake() {
    // A second manager destroys its own object and leaves instance with the first.
    if (instance && instance.TryGet() != this) {
        Destroy(GetObject());
        return;
    }
    instance = engine::Handle<finalsceneManager>(this);
}

void finalsceneManager::OnDestroy() {
    // The test matters for a rejected duplicate: its destruction must not clear the handle to the
    // manager that stays.
    if (instance.TryGet() == this) instance.Reset();
}

void finalsceneManager::Start() {
    engine::Camera* cam = _interactive ? _interactive->Camera() : nullptr;
    if (!cam) cam = engine::Camera::Views3D().empty() ? nullptr : engine::Camera::Views3D().front();
    mainCam = engine::Handle<engine::Camera>(cam);
    // The button's image is looked up under the second entry of hideUIObjs, so the order of that
    // list in the scene matters. ClickEvent_ tints the same image.
    if (hideUIObjs.size() > 1 && hideUIObjs[1])
        btnImage = engine::Handle<engine::Image>(hideUIObjs[1]->GetComponentInChildren<engine::Image>(true));
}

void finalsceneManager::btnColorGreen(int isgreen) {
    if (btnImage) btnImage->color = isgreen != 0 ? glm::vec4(0, 1, 0, 1) : glm::vec4(1);
}

void finalsceneManager::Update() {
    if (!mainCam) return;
    auto& t = mainCam->GetTransform();
    auto far = [&](const engine::Handle<engine::Object>& at) {
        return at && glm::length(t.Position() - at->GetTransform().Position()) > kGlideArrive;
    };
    engine::Object* target = nullptr;
    // camMove wins over camCenterMove and cancels it, so the camera does not return to the centre
    // after reaching its final place. With no target left to reach, both flags are cleared.
    if (camMove && far(camFinalLocation)) {
        target = camFinalLocation.TryGet();
        camCenterMove = false;
    } else if (camCenterMove && far(camCenterLocation)) {
        target = camCenterLocation.TryGet();
    } else {
        camMove = camCenterMove = false;
        return;
    }
    // Each frame covers a share of the distance that is left, so the glide slows as it nears the
    // target and needs kGlideArrive to end. At speed 2 and 60 frames a second the share is 1/30,
    // and 10 units take about 3.4 s. The clamp stops a long frame from overshooting: 0.6 s would
    // give 1.2.
    const float k = std::clamp(Time().deltaTime * movementSpeed, 0.0f, 1.0f);
    auto& to = target->GetTransform();
    t.SetPosition(glm::mix(t.Position(), to.Position(), k));
    t.SetRotation(glm::slerp(t.Rotation(), to.Rotation(), k));
}

void finalsceneManager::finalAnim() {
    // While the pizza turns, the ending is refused: the button goes white and pops, and nothing
    // else starts.
    if (_cakeRotateEvent && _cakeRotateEvent->IsPlay()) {
        btnColorGreen(0);
        if (_uiTween) _uiTween->rotateBtnPop();
        return;
    }
    if (_tutController) _tutController->hideAllImages();
    // The string has to match the operation's spelling, capital L included.
    Invoke("confettiPLay", float(kConfettiAt));
    camCenterMove = true;
    if (uiBtns) uiBtns->SetActive(false);
    finalSet = true;
    if (finalPizzaAnim) finalPizzaAnim->SetTrigger("ovenPlay");
    cheese_ = StartRoutine(cheeseShow());
    if (palette) palette->TogglePalette();
    if (IOScrollingObject::Instance) IOScrollingObject::Instance->setCamtoDefaultView();
}

engine::Routine finalsceneManager::cheeseShow() {
    co_await engine::Seconds(kCheeseAt);
    // Looked up after the wait, so the tint goes to the pizza that is the target at that moment.
    engine::Object* cake = _interactive ? _interactive->GetTargetObj() : nullptr;
    if (auto* coloring = cake ? cake->GetComponent<CakeColoring>() : nullptr) coloring->ChangeColorToCook();
}

void finalsceneManager::confettiPLay() {
    platform::Log("invoked confetti");
    if (confettiPanel) confettiPanel->SetActive(true);
    goBack_ = StartRoutine(GoBack());
}

engine::Routine finalsceneManager::GoBack() {
    co_await engine::Seconds(kBackAfterConfetti);
    if (PluginManager::Instance) {
        PluginManager::Instance->SwitchScene(GameScenes::SelectionScene, nullptr, {});
        PluginManager::Instance->PlayDefaultBgMusic();
    }
}

engine::Routine finalsceneManager::finalAnimStart() {
    co_await engine::Seconds(kEatAfter);
    // Every other routine stops here; the way back to the menu is spared, or the child would be stuck.
    if (cheese_) StopRoutine(cheese_);
    // Stopped before MoveCakeToTable starts a flight of its own, so that two routines do not move
    // the pizza.
    if (flight_) StopRoutine(flight_);
    if (finalPizzaAnim) finalPizzaAnim->SetTrigger("finalEat");
    MoveCakeToTable();
    hideUIoBJfN();
    // From the next Update on, this takes the camera to camFinalLocation, even if it was still
    // gliding to the centre.
    camMove = true;
}

void finalsceneManager::hideUIoBJfN() {
    for (auto& o : hideUIObjs)
        if (o) o->SetActive(false);
}

void finalsceneManager::MoveCakeToTable() {
    if (cakeMoving || !cakeTarget || !tablePosition) return;
    flight_ = StartRoutine(MoveCakeParabolic());
}

engine::Routine finalsceneManager::MoveCakeParabolic() {
    auto& holder = cakeTarget->GetTransform();
    // Leaves before cakeMoving is set, so an empty holder does not block a later flight.
    if (holder.ChildCount() == 0) co_return;
    // The holder's last child is the one that flies.
    engine::Transform& flying = holder.Child(holder.ChildCount() - 1);
    cake = engine::Handle<engine::Object>(flying.GetObject());
    cakeMoving = true;
    const glm::vec3 start = flying.Position();
    const glm::vec3 end = tablePosition->GetTransform().Position();
    // The height difference is added to the arc: from y 3 to y 1 with parabolaHeight 2, h is 4,
    // and the pizza passes y 6 half way.
    const float h = parabolaHeight + std::abs(start.y - end.y);
    auto& clock = Time();
    const double t0 = clock.time;
    // The floor avoids a division by zero when the pizza is already at the table.
    const float length = std::max(glm::length(end - start), 1e-6f);
    float previous = 0;
    while (previous < 1) {
        // movementDuration works as a speed in units a second, not as a time: at 2, a path of 4
        // units takes 2 s, and a larger value shortens the flight.
        const float f = float(clock.time - t0) * movementDuration / length;
        if (mainCam) {
            const float k = std::clamp(2 * clock.deltaTime, 0.0f, 1.0f);
            mainCam->orthographicSize += (kFlightSize - mainCam->orthographicSize) * k;
        }
        // The pizza may be destroyed between frames, and the flying reference would then dangle,
        // so the handle is tested before each use.
        if (!cake) co_return;
        flying.SetPosition(start + std::clamp(f, 0.0f, 1.0f) * (end - start) +
                           glm::vec3(0, std::sin(f * glm::pi<float>()) * h, 0));
        // The loop tests the value just drawn, so the step that reaches 1 is still shown.
        previous = f;
        co_await engine::NextFrame();
    }
    // The last step can have f a little past 1, where the sine turns negative and pulls the pizza
    // below its path, so it is set exactly on end.
    if (cake) flying.SetPosition(end);
    cakeMoving = false;
    if (mainCam) mainCam->orthographicSize = kLandedSize;
}

}  // namespace pizzaMaker

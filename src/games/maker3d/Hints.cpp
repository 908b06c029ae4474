/*
 * Runs timed picture hints and places two kinds of scene decoration. For the hints, routines show
 * a picture, wait and hide it, while Update moves whichever pictures have their flag raised; the
 * flags are the link between the two. Routines go through Run, which records them so that
 * hideAllImages can stop them together. The decorations stand apart from this: one jumps between
 * places on a timer, the other picks its place once at start.
 */
#include "games/maker3d/Hints.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "platform/Settings.h"

namespace pizzaMaker {
namespace {
constexpr std::string_view kShownKey = "tutorialShown";

// Reads the same coordinate that Glide writes, anchored position for UI and local position
// otherwise, so a marker and the picture sent to it agree.
glm::vec3 AnchoredOf(const engine::Object& o) {
    if (auto* r = o.GetComponent<engine::UIRect>()) return {r->anchoredPosition, 0};
    return o.GetTransform().LocalPosition();
}
}  // namespace

engine::Handle<tutorialController> tutorialController::instance;

void tutorialController::Describe(engine::Type<tutorialController>& type) {
    type.Field("cakeRot_ImgtLR", &tutorialController::cakeRot_ImgtLR)
        .Field("cakeRot_ImgUD", &tutorialController::cakeRot_ImgUD)
        .Field("cakeDraw_Img", &tutorialController::cakeDraw_Img)
        .Field("colorSelect_img", &tutorialController::colorSelect_img)
        .Field("speed", &tutorialController::speed)
        .Field("time", &tutorialController::time)
        .Field("PointA", &tutorialController::PointA)
        .Field("PointB", &tutorialController::PointB)
        .Field("PointC", &tutorialController::PointC)
        .Field("PointD", &tutorialController::PointD)
        .Field("PointE", &tutorialController::PointE)
        .Field("PointF", &tutorialController::PointF)
        .Field("points", &tutorialController::points)
        .Operation("hideAllImages", &tutorialController::hideAllImages)
        .Operation("dragTutorial", &tutorialController::dragTutorial)
        .Operation("cakeRotLR", &tutorialController::cakeRotLRStart)
        .Operation("cakeRotUpDown", &tutorialController::cakeRotUpDownStart);
}

// Folds s into a period of 2 and reflects it: 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 again.
// std::fmod keeps the sign of s, so a negative remainder is shifted up by 2 first; -0.5 becomes
// 1.5 and gives 0.5.
float tutorialController::PingPong(double s) {
    const double m = std::fmod(s, 2.0);
    return float(1.0 - std::abs((m < 0 ? m + 2 : m) - 1.0));
}

void tutorialController::Awake() {
    // The first controller keeps the place; a later one destroys its own object and leaves the
    // handle alone.
    if (instance && instance.TryGet() != this) {
        Destroy(GetObject());
        return;
    }
    instance = engine::Handle<tutorialController>(this);
}

void tutorialController::OnDestroy() {
    // The test keeps a discarded duplicate from clearing the handle of the controller still in
    // use.
    if (instance.TryGet() == this) instance.Reset();
}

void tutorialController::Start() {
    auto& settings = platform::Settings::Instance();
    if (settings.GetInt(kShownKey, 0) == 0) {
        settings.SetInt(kShownKey, 1);
        settings.Save();
    }
    // Runs whether or not the setting was already stored; the stored value does not hold the hint
    // back.
    Run(cakeDraw());
}

void tutorialController::Run(engine::Routine routine) {
    // Drops handles that no longer refer to a running routine, so the list does not grow with each
    // hint.
    std::erase_if(running_, [](const engine::RoutineHandle& h) { return !h; });
    running_.push_back(StartRoutine(std::move(routine)));
}

void tutorialController::Show(const engine::Handle<engine::Image>& image, bool shown) {
    if (image) image->GetObject().SetActive(shown);
}

void tutorialController::Glide(const engine::Handle<engine::Image>& image, glm::vec3 a, glm::vec3 b, float f) {
    if (!image) return;
    const glm::vec3 p = a + f * (b - a);
    if (auto* r = image->GetObject().GetComponent<engine::UIRect>())
        r->anchoredPosition = glm::vec2(p);
    else
        image->GetTransform().SetLocalPosition(p);
}

glm::vec3 tutorialController::PointAt(size_t i) const {
    return i < points.size() && points[i] ? AnchoredOf(*points[i]) : glm::vec3(0);
}

void tutorialController::Update() {
    const double T = Time().unscaledTime;
    // speed is the number of seconds for one crossing: at 0.8 a picture goes from end to end in
    // 0.8 seconds and is back after 1.6. Zero holds pictures at their first point rather than
    // dividing by it. Unscaled time keeps the motion independent of the game's time scale.
    const double s = speed != 0 ? T / speed : 0;
    if (isCakeDraw) Glide(cakeDraw_Img, PointA, PointB, PingPong(s));
    if (isCakeRotLR) Glide(cakeRot_ImgtLR, PointC, PointD, PingPong(s));
    if (isCakeRotUD) Glide(cakeRot_ImgUD, PointE, PointF, PingPong(s));
    if (isColorSelect) Glide(colorSelect_img, PointAt(0), PointAt(1), PingPong(2 * s));
    // Comes after the colour hint, which moves the same picture, so the drag path wins if both
    // flags are up.
    if (isDragTutorial) Glide(colorSelect_img, PointAt(2), PointAt(3), PingPong(s));
}

engine::Routine tutorialController::cakeDraw() {
    isCakeDraw = true;
    Show(cakeDraw_Img, true);
    co_await engine::Seconds(time);
    Show(cakeDraw_Img, false);
    isCakeDraw = false;
    // Starts the next picture's motion; showing that picture is left to cakeRotLR, started through
    // its own operation.
    isCakeRotLR = true;
}

engine::Routine tutorialController::cakeRotLR() {
    Show(cakeRot_ImgtLR, true);
    co_await engine::Seconds(time);
    Show(cakeRot_ImgtLR, false);
    isCakeRotLR = false;
    isCakeRotUD = true;
    Run(colorSelect());
}

engine::Routine tutorialController::cakeRotUpDown() {
    Show(cakeRot_ImgUD, true);
    co_await engine::Seconds(time);
    Show(cakeRot_ImgUD, false);
    isCakeRotUD = false;
    isColorSelect = true;
}

engine::Routine tutorialController::colorSelect() {
    Show(colorSelect_img, true);
    co_await engine::Seconds(time);
    Show(cakeRot_ImgUD, false);
    isColorSelect = false;
    Show(colorSelect_img, false);
}

void tutorialController::dragTutorial() {
    isDragTutorial = true;
    // Must come before Run, because it stops every recorded routine and would end the new one too.
    // A repeated call therefore restarts the full wait of 2 * time, 10 seconds by default.
    hideAllImages();
    Run(dragTutorialStart());
}

engine::Routine tutorialController::dragTutorialStart() {
    Show(colorSelect_img, true);
    co_await engine::Seconds(2 * time);
    isDragTutorial = false;
    Show(colorSelect_img, false);
}

void tutorialController::hideAllImages() {
    for (auto* image : {&cakeRot_ImgtLR, &cakeRot_ImgUD, &cakeDraw_Img, &colorSelect_img}) Show(*image, false);
    for (auto& h : running_)
        if (h) StopRoutine(h);
    running_.clear();
}

void characterRandomAnimator::Describe(engine::Type<characterRandomAnimator>& type) {
    type.Field("character", &characterRandomAnimator::character)
        .Field("animArray", &characterRandomAnimator::animArray)
        .Field("animLocationArray", &characterRandomAnimator::animLocationArray)
        .Field("randomTimeMax", &characterRandomAnimator::randomTimeMax)
        .Operation("playAnim", &characterRandomAnimator::playAnim);
}

engine::Routine characterRandomAnimator::Loop() {
    while (true) {
        // Waits before the first move, so nothing happens until randomTimeMax seconds have passed.
        // An index drawn from an empty list is turned away by playAnim.
        co_await engine::Seconds(randomTimeMax);
        playAnim(engine::Random::Instance().Range(0, int(animLocationArray.size())));
    }
}

void characterRandomAnimator::playAnim(int index) {
    if (index < 0 || index >= int(animLocationArray.size()) || !animLocationArray[size_t(index)]) return;
    const auto& place = animLocationArray[size_t(index)]->GetTransform();
    GetTransform().SetPosition(place.Position());
    GetTransform().SetRotation(place.Rotation());
    // With fewer animations than places, the extra places still move the object but set no
    // trigger.
    if (character && index < int(animArray.size())) character->SetTrigger(animArray[size_t(index)]);
}

void animaScreenSizeAdjust::Describe(engine::Type<animaScreenSizeAdjust>& type) {
    type.Field("animLoc1", &animaScreenSizeAdjust::animLoc1).Field("animLoc2", &animaScreenSizeAdjust::animLoc2);
}

void animaScreenSizeAdjust::Start() {
    const auto w = engine::Screen::WindowSize();
    // The height is tested first, so a window of zero height divides by nothing and takes the
    // second place.
    const bool wide = w.y > 0 && w.x / w.y > 1;
    const auto& at = wide ? animLoc1 : animLoc2;
    if (at) GetTransform().SetPosition(at->GetTransform().Position());
}

}  // namespace pizzaMaker

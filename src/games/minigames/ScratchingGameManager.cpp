/*
 * Runs the scratch game: Update passes the first finger's touch to the foods through OnTouch and
 * draws the trail, while the foods report reveals and taps back into two counters.
 * LoadFruitsScratchingTemplate fills the next set of places with foods, and ResetPainterTools
 * renews the cover and its decoration. Pictures, sets and foods are taken in turn by running
 * counters that wrap round their lists. The operations fetch the needed components themselves, so
 * they also work when called before Start.
 */
#include "games/minigames/ScratchingGameManager.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Clock.h"
#include "games/minigames/ScratchSceneObject.h"
#include "platform/Log.h"

namespace MiniGames {

using BexaBase::GameUtils::Counter;
using BexaBase::GameUtils::HandTutorialHandler;
using BexaBase::GameUtils::SpriteRendererGroup;

namespace {

/// The entry of a list taken in turn, wrapping round; none from an empty list.
template <class T>
const T* InTurn(const std::vector<T>& list, int turn) {
    // With three entries, turns 0 to 4 give entries 0, 1, 2, 0, 1. The result points into the
    // list, so it holds only while the list is unchanged.
    return list.empty() ? nullptr : &list[size_t(turn) % list.size()];
}

}  // namespace

void ScratchingGameManager::Describe(engine::Type<ScratchingGameManager>& type) {
    type.Field("_bgPaintManager", &ScratchingGameManager::_bgPaintManager)
        .Field("_trailEffect", &ScratchingGameManager::_trailEffect)
        .Field("_handRevealTimer", &ScratchingGameManager::_handRevealTimer)
        .Field("_handRevealAnimation", &ScratchingGameManager::_handRevealAnimation)
        .Field("_handTapPointer", &ScratchingGameManager::_handTapPointer)
        .Field("_currentBGSprite", &ScratchingGameManager::_currentBGSprite)
        .Field("_currentFGSprite", &ScratchingGameManager::_currentFGSprite)
        .Field("_adOverlaySprite", &ScratchingGameManager::_adOverlaySprite)
        .Field("_scratchSceneObjectList", &ScratchingGameManager::_scratchSceneObjectList)
        .Field("_spawnPoints", &ScratchingGameManager::_spawnPoints)
        .Field("_bgSprites", &ScratchingGameManager::_bgSprites)
        .Field("_fgSprites", &ScratchingGameManager::_fgSprites)
        .Field("_adOverlayColors", &ScratchingGameManager::_adOverlayColors)
        .Field("bgobjects", &ScratchingGameManager::bgobjects)
        .Field("_rubSound", &ScratchingGameManager::_rubSound)
        .Operation("LoadFruitsScratchingTemplate", &ScratchingGameManager::LoadFruitsScratchingTemplate)
        .Operation("ResetPainterTools", &ScratchingGameManager::ResetPainterTools)
        .Operation("ReinitializeEnviroment", &ScratchingGameManager::ReinitializeEnviroment)
        .Operation("ChangeBG", &ScratchingGameManager::ChangeBG)
        .Operation("BgObejctsActive", &ScratchingGameManager::BgObejctsActive)
        .Operation("BgObejctsInActive", &ScratchingGameManager::BgObejctsInActive)
        .Operation("IsTouchTrailOn", &ScratchingGameManager::SetIsTouchTrailOn);
}

// The counters are told apart only by their order on the object: the first counts reveals, the
// second taps. Swapping them in the scene swaps their meaning. Repeated calls cost little, as
// handles already filled are kept.
void ScratchingGameManager::TakeComponents() {
    if (!_foodRevealedCounter || !_foodTappedCounter) {
        std::vector<Counter*> counters;
        for (auto& c : GetObject().Components())
            if (auto* counter = dynamic_cast<Counter*>(c.get())) counters.push_back(counter);
        if (counters.size() > 0) _foodRevealedCounter = engine::Handle<Counter>(counters[0]);
        if (counters.size() > 1) _foodTappedCounter = engine::Handle<Counter>(counters[1]);
    }
    if (!_scratchingFrontOverlay && _bgPaintManager)
        if (auto* group = _bgPaintManager->GetObject().GetComponent<SpriteRendererGroup>())
            _scratchingFrontOverlay = engine::Handle<SpriteRendererGroup>(group);
}

void ScratchingGameManager::Start() {
    camera = engine::Handle<engine::Camera>(engine::Camera::Main());
    _timer = _handRevealTimer;
    for (const auto& p : _trailEffect.ParticleSystems)
        if (p) p->GetObject().SetActive(true);
    TakeComponents();
    // Leaves before the targets are set; TakeComponents has to come first, since it fills three of
    // these four handles.
    if (!_foodRevealedCounter || !_foodTappedCounter || !_scratchingFrontOverlay || !_bgPaintManager) {
        platform::Error("{}", kMissingReference);
        return;
    }
    // Every set counts against the first one's size.
    const int total = _spawnPoints.empty() || !_spawnPoints[0] ? 0 : int(_spawnPoints[0]->ChildCount());
    // A first set with four places makes both targets 4, and they stay 4 for later sets, whatever
    // their size.
    _foodRevealedCounter->targetValue = total;
    _foodTappedCounter->targetValue = total;
}

void ScratchingGameManager::Update() {
    if (_timer <= 0) {
        if (_handRevealAnimation) _handRevealAnimation->SetActive(false);
    } else {
        _timer -= float(Time().deltaTime);
    }
    const auto& touches = engine::Input::Instance().Touches();
    if (!_touchTrail || touches.empty()) return;
    const engine::Touch touch = touches[0];
    // Raised before the camera test and for every phase, so the foods get touches even when the
    // trail cannot be placed.
    OnTouch.Raise(touch);
    if (!camera) return;
    glm::vec3 point = camera->ScreenToWorld(touch.position);
    point.z = 0;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            // The trail is moved before it plays, so it does not start from where the last stroke
            // ended when the share is 1.
            MoveTrail(point);
            PlayTrail(true);
            rub_.Begin(Time().time, _rubSound);
            break;
        case engine::TouchPhase::Moved:
            MoveTrail(point);
            rub_.Moved(Time().time, _rubSound);
            break;
        case engine::TouchPhase::Stationary:
            break;
        case engine::TouchPhase::Ended:
            PlayTrail(false);
            break;
    }
}

// Each call covers a fixed share of the distance left: with 0.25 and the finger at 8, a trail at 0
// goes to 2, then 3.5. A share of 1 jumps straight to the finger, and 0 never moves.
void ScratchingGameManager::MoveTrail(glm::vec2 point) {
    const float share = std::clamp(_trailEffect._trailSpeed, 0.f, 1.f);
    for (const auto& p : _trailEffect.ParticleSystems) {
        if (!p) continue;
        const glm::vec3 at = p->GetTransform().Position();
        p->GetTransform().SetPosition({glm::vec2(at) + (point - glm::vec2(at)) * share, 0});
    }
}

void ScratchingGameManager::PlayTrail(bool play) {
    for (const auto& p : _trailEffect.ParticleSystems) {
        if (!p) continue;
        if (play)
            p->Play();
        else
            p->Stop();
    }
}

// Hides the hand at once, without waiting for _timer, which keeps running down in Update.
void ScratchingGameManager::OnPointerDown(engine::PointerEvent&) {
    if (_handRevealAnimation) _handRevealAnimation->SetActive(false);
    // The cover takes the first press only: from then on presses go through to the foods beneath.
    if (_bgPaintManager)
        if (auto* collider = _bgPaintManager->GetObject().GetComponent<engine::physics2d::Collider2D>())
            collider->SetEnabled(false);
}

// Sets and foods advance on separate counters. With three places in each set and five foods, the
// first set gets foods 0, 1, 2 and the next 3, 4, 0. An empty food entry still uses up its turn
// and leaves its place bare.
void ScratchingGameManager::LoadFruitsScratchingTemplate() {
    TakeComponents();
    const auto* set = InTurn(_spawnPoints, _spawnPtCounter++);
    if (set && *set)
        for (engine::Object* place : (*set)->ChildObjects()) {
            const auto* food = InTurn(_scratchSceneObjectList, _scratchingSceneObjectCounter++);
            if (!food || !*food) continue;
            engine::Object& copy = Instantiate(**food, &place->GetTransform());
            auto* scratch = copy.GetComponent<ScratchSceneObject>();
            if (!scratch) continue;
            // Connects the copy to OnTouch; without this, scratching would never reach it.
            scratch->SetGameManager(*this);
            _activeInstances.emplace_back(scratch);
        }
    // Only the progress goes back to zero; the targets from Start stay.
    if (_foodRevealedCounter) _foodRevealedCounter->currValue = 0;
    if (_foodTappedCounter) _foodTappedCounter->currValue = 0;
}

// The order matters: the painter is disposed of, the cover's picture is changed, and Initialize
// runs last with the new picture in place.
void ScratchingGameManager::ResetPainterTools() {
    TakeComponents();
    if (_bgPaintManager) _bgPaintManager->Dispose();
    if (const auto* picture = InTurn(_fgSprites, _fgCounter++); picture && _currentFGSprite)
        _currentFGSprite->sprite = *picture;
    if (_scratchingFrontOverlay) _scratchingFrontOverlay->FadeIn(kFadeSeconds);
    // This counter is shared with bgobjects: each reset steps it here for the tint and again in
    // BgObejctsActive for the object. Another call to either place shifts both sequences.
    ++_adOverlayColorCounter;
    if (const auto* tint = InTurn(_adOverlayColors, _adOverlayColorCounter); tint && _adOverlaySprite)
        _adOverlaySprite->color = *tint;
    StartRoutine(DecorateLater());
    if (_bgPaintManager) _bgPaintManager->Initialize();
    // From the first reset on, a revealed food no longer brings the tapping hand.
    _isHandTapTutorialRequired = false;
}

// Waits as long as the cover takes to fade in, so the decoration appears only once the cover is
// back.
engine::Routine ScratchingGameManager::DecorateLater() {
    co_await engine::Seconds(kFadeSeconds);
    BgObejctsActive();
    if (_adOverlaySprite)
        if (auto* group = _adOverlaySprite->GetObject().GetComponent<SpriteRendererGroup>())
            group->FadeIn(kFadeSeconds);
}

void ScratchingGameManager::BgObejctsActive() {
    platform::Log("=========================");
    ++_adOverlayColorCounter;
    if (const auto* shown = InTurn(bgobjects, _adOverlayColorCounter); shown && *shown) (*shown)->SetActive(true);
}

void ScratchingGameManager::BgObejctsInActive() {
    ++_adOverlayColorCounter;
    if (const auto* hidden = InTurn(bgobjects, _adOverlayColorCounter); hidden && *hidden) (*hidden)->SetActive(false);
}

void ScratchingGameManager::ChangeBG() {
    if (const auto* picture = InTurn(_bgSprites, _bgCounter++); picture && _currentBGSprite)
        _currentBGSprite->sprite = *picture;
}

// The trail has to be stopped here, because Update returns early while the flag is off and would
// not reach the Ended case. Turning it off also stops OnTouch, so foods cannot be scratched
// meanwhile.
void ScratchingGameManager::SetIsTouchTrailOn(bool on) {
    _touchTrail = on;
    if (!on) PlayTrail(false);
}

// Gives back an empty handle when there is no pointer, which the food tests before hiding the
// hand.
engine::Handle<HandTutorialHandler> ScratchingGameManager::AddHandTutorial(glm::vec3 position) {
    if (!_handTapPointer) return {};
    _handTapPointer->GetTransform().SetPosition({position.x, position.y, 0});
    _handTapPointer->PlayNextTutorial();
    return _handTapPointer;
}

// Also sweeps out entries whose food has already been destroyed.
void ScratchingGameManager::RemoveFromList(ScratchSceneObject& food) {
    std::erase_if(_activeInstances, [&food](const auto& h) { return !h || h.TryGet() == &food; });
}

void ScratchingGameManager::IncrementOnReveal() {
    if (_foodRevealedCounter) _foodRevealedCounter->IncreaseValueBy(1);
}

void ScratchingGameManager::IncrementOnTap() {
    if (_foodTappedCounter) _foodTappedCounter->IncreaseValueBy(1);
}

int ScratchingGameManager::FoodRevealedCount() const {
    return _foodRevealedCounter ? _foodRevealedCounter->currValue : 0;
}

// This is the size of the first set as stored by Start, not the number of foods now in the scene.
int ScratchingGameManager::TotalFoodCount() const {
    return _foodRevealedCounter ? _foodRevealedCounter->targetValue : 0;
}

}  // namespace MiniGames

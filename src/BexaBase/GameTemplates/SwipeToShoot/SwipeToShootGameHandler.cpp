/*
 * Makes a pool of hidden copies at Start and launches them in turn along the swipe. SpawnTheObject
 * takes the front copy, places it where the finger landed, flings it at a random speed and puts it
 * at the back of the queue, so a copy still in flight is reused when its turn comes round.
 * Launched copies are also held in _watched until Update finds them out of view and switches them
 * off.
 */
#include "BexaBase/GameTemplates/SwipeToShoot/SwipeToShootGameHandler.h"

#include <algorithm>
#include <cmath>

#include "BexaBase/GameTemplates/SwipeToShoot/SwipeToShootObject.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::SwipeToShoot {

void SwipeToShootGameHandler::Describe(engine::Type<SwipeToShootGameHandler>& type) {
    type.Base<SwipeInAnyDirection>()
        .Field("spawnableTemplates", &SwipeToShootGameHandler::spawnableTemplates)
        .Field("expressionAnimations", &SwipeToShootGameHandler::expressionAnimations)
        .Field("moveSounds", &SwipeToShootGameHandler::moveSounds)
        .Field("maxSpawnableObjects", &SwipeToShootGameHandler::maxSpawnableObjects)
        .Field("minimumMoveSpeed", &SwipeToShootGameHandler::minimumMoveSpeed)
        .Field("maximumMoveSpeed", &SwipeToShootGameHandler::maximumMoveSpeed)
        .Field("targetHitSound", &SwipeToShootGameHandler::targetHitSound)
        .Operation("SpawnTheObject", &SwipeToShootGameHandler::SpawnTheObject)
        .Operation("ChooseAndPlayRandomFallClip", &SwipeToShootGameHandler::ChooseAndPlayRandomFallClip);
}

void SwipeToShootGameHandler::Start() {
    _particleEffectsHelper =
        engine::Handle<GameUtils::ParticleEffectsHelper>(GetObject().GetComponent<GameUtils::ParticleEffectsHelper>());
    _gameAudio = engine::Handle<MiniGameAudioHandler>(GetObject().GetComponent<MiniGameAudioHandler>());
    _spawnedObjects.clear();
    if (spawnableTemplates.empty()) return;
    auto& random = engine::Random::Instance();
    for (int i = 0; i < maxSpawnableObjects; ++i) {
        // The same template can be picked more than once. The index relies on the integer Range
        // leaving out its upper bound.
        const auto& pick = spawnableTemplates[size_t(random.Range(0, int(spawnableTemplates.size())))];
        // An empty pick is not tried again, so the pool can end up smaller than
        // maxSpawnableObjects.
        if (!pick) continue;
        engine::Object& copy = Instantiate(*pick, &GetTransform());
        copy.GetTransform().SetLocalPosition({0, 0, 0});
        copy.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        copy.SetActive(false);
        // The listener keeps a handle rather than a reference, so OnHit can tell when the copy is
        // gone.
        engine::Handle<engine::Object> handle(&copy);
        _spawnedObjects.push_back(handle);
        if (auto* flung = copy.GetComponent<SwipeToShoot_Object>())
            flung->onCollisionEvent.AddListener([this, handle] { OnHit(handle); });
    }
}

void SwipeToShootGameHandler::OnHit(engine::Handle<engine::Object> object) {
    if (!object) return;
    if (_particleEffectsHelper)
        _particleEffectsHelper->PlayParticleOnMultipleLocations(object->GetTransform().Position());
    if (_gameAudio) _gameAudio->PlaySound(targetHitSound);
}

// Reads StartTouchPosition and SwipeDirection, so it belongs after a recognised swipe; before the
// first one the direction is still zero.
void SwipeToShootGameHandler::SpawnTheObject() {
    // Copies destroyed from outside are dropped rather than launched.
    while (!_spawnedObjects.empty() && !_spawnedObjects.front()) _spawnedObjects.pop_front();
    if (_spawnedObjects.empty()) return;
    engine::Handle<engine::Object> object = _spawnedObjects.front();
    _spawnedObjects.pop_front();
    engine::Transform& t = object->GetTransform();
    t.SetPosition(WorldPoint(StartTouchPosition));
    // Turns the copy's x axis along the swipe: (1, 0) gives 0 degrees, (0, 1) gives 90 and (-1, 0)
    // gives 180.
    const float degrees = glm::degrees(std::atan2(SwipeDirection.y, SwipeDirection.x));
    t.SetEuler({0, 0, degrees});
    object->SetActive(true);
    MoveTheObject(*object, glm::vec3(SwipeDirection, 0));
    // Back in the queue at once, without waiting for the flight to end: three copies A, B and C go
    // out as A, B, C, A.
    _spawnedObjects.push_back(object);
}

void SwipeToShootGameHandler::MoveTheObject(engine::Object& object, glm::vec3 direction) {
    // A swipe direction has length one, so the velocity's length is exactly this speed.
    const float speed = engine::Random::Instance().Range(minimumMoveSpeed, maximumMoveSpeed);
    if (auto* body = object.GetComponent<engine::physics2d::Rigidbody2D>())
        body->SetVelocity(glm::vec2(direction) * speed);
    else
        platform::Error("[SwipeToShootGameHandler] {} has no Rigidbody2D to fly with", object.Name());
    if (auto* flung = object.GetComponent<SwipeToShoot_Object>()) {
        // A leftward swipe turns the copy by more than 90 degrees either way, so it is treated
        // apart; straight up or down counts as rightward.
        if (direction.x < 0)
            flung->SetRotations();
        else
            flung->ResetEyesRotation();
        flung->SetExpressionAnimation(GetRandomExpressionAnim());
    }
    engine::Handle<engine::Object> handle(&object);
    // A copy launched again while still in view is already listed, and must not be listed twice.
    if (std::find(_watched.begin(), _watched.end(), handle) == _watched.end()) _watched.push_back(handle);
}

std::string SwipeToShootGameHandler::GetRandomExpressionAnim() const {
    if (expressionAnimations.empty()) return {};
    const auto& clip =
        expressionAnimations[size_t(engine::Random::Instance().Range(0, int(expressionAnimations.size())))];
    if (!clip) return {};
    // A clip is named by its path; the state that plays it carries its last part.
    const auto slash = clip->name.rfind('/');
    // A clip named "Faces/Happy" gives "Happy"; a name without a slash is returned whole.
    return slash == std::string::npos ? clip->name : clip->name.substr(slash + 1);
}

// Goes through the sounds in list order, not at random. The remainder wraps the growing index:
// with three sounds, index 4 plays the one at 1.
void SwipeToShootGameHandler::ChooseAndPlayRandomFallClip() {
    if (!_gameAudio || moveSounds.empty()) return;
    _gameAudio->PlaySound(moveSounds[size_t(_previousIndex) % moveSounds.size()]);
    ++_previousIndex;
}

// Tests the object's position, not its extent, so a copy counts as gone while part of it may still
// show. The edges count as in view: on a screen 1000 wide, x 1000 gives 1 and is in, 1200 gives
// 1.2 and is out. Without a camera everything is in view and no copy is switched off.
bool SwipeToShootGameHandler::InView(const engine::Object& object) const {
    if (!Camera) return true;
    const glm::vec2 screen = Camera->WorldToScreen(object.GetTransform().Position());
    const glm::vec2 viewport = screen / glm::vec2(engine::Screen::Width(), engine::Screen::Height());
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

void SwipeToShootGameHandler::Update() {
    SwipeInAnyDirection::Update();
    // Returning true drops the entry from _watched only; a copy switched off here stays in
    // _spawnedObjects for its next launch.
    std::erase_if(_watched, [this](const engine::Handle<engine::Object>& o) {
        if (!o) return true;
        if (InView(*o)) return false;
        o->SetActive(false);
        return true;
    });
}

}  // namespace BexaBase::GameTemplates::SwipeToShoot

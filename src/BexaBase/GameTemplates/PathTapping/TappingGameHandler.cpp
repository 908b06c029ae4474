/*
 * Runs the tapping game's spawn loop: each round puts a follower on a random screen edge, then
 * gives it a random picture, path and trail gradient. The follower is a hidden child woken again
 * or, when there is none, a new copy of `spawnableObject`. Followers live under this handler's
 * transform, which is how hidden ones are found. They call back here for sorting orders and tap
 * particles.
 */
#include "BexaBase/GameTemplates/PathTapping/TappingGameHandler.h"

#include "BexaBase/GameTemplates/PathTapping/TappingGamePathFollower.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::PathTapping {

void TappingGameHandler::Describe(engine::Type<TappingGameHandler>& type) {
    type.Base<PathFollowGameHandler>()
        .Field("trailGradients", &TappingGameHandler::trailGradients)
        .Field("lightTapParticle", &TappingGameHandler::lightTapParticle)
        .Field("destroyParticle", &TappingGameHandler::destroyParticle)
        .Operation("StartGame", &TappingGameHandler::StartGame)
        .Operation("StopTutorialAndStartGame", &TappingGameHandler::StopTutorialAndStartGame);
}

void TappingGameHandler::StartGame() { StartRoutine(SpawnObjectAtRandomEdge()); }

void TappingGameHandler::StopTutorialAndStartGame() {
    // The flag drops on the first call, so calling this again cannot start a second loop beside
    // the first.
    if (!_isTutorialOn) return;
    _isTutorialOn = false;
    StartGame();
}

engine::Routine TappingGameHandler::SpawnObjectAtRandomEdge() {
    auto& random = engine::Random::Instance();
    for (;;) {
        engine::Object& spawned = SpawningLogicAtRandomEdge();
        // A spawned object without this component keeps its place on the edge and gets no path.
        if (auto* follower = spawned.GetComponent<TappingGamePathFollower>()) {
            const auto sprite = AssignSprite();
            const auto path = random.Element(curves);
            const auto gradient = random.Element(trailGradients);
            follower->SetUpThePathFollower(sprite, path, gradient);
        }
        co_await engine::Seconds(kSpawnSeconds);
    }
}

engine::Object* TappingGameHandler::HiddenFollower() const {
    for (engine::Object* child : GetTransform().ChildObjects())
        if (!child->ActiveSelf() && child->GetComponent<TappingGamePathFollower>()) return child;
    return nullptr;
}

engine::Object& TappingGameHandler::SpawningLogicAtRandomEdge() {
    auto& random = engine::Random::Instance();
    // The upper bound is left out, so `edge` is 0 to 3. On a 1920 by 1080 screen, edge 0 gives y =
    // 1080 with x between 0 and 1920, and edge 3 takes the default branch with x = 1920.
    const int edge = random.Range(0, 4);
    const float w = engine::Screen::Width(), h = engine::Screen::Height();
    glm::vec2 screen{0};
    switch (edge) {
        case 0:
            screen = {random.Range(0.f, w), h};
            break;
        case 1:
            screen = {random.Range(0.f, w), 0};
            break;
        case 2:
            screen = {0, random.Range(0.f, h)};
            break;
        default:
            screen = {w, random.Range(0.f, h)};
            break;
    }
    glm::vec3 at = camera->ScreenToWorld(screen);
    // Drops the depth the conversion gave, so followers spawn in the plane z = 0.
    at.z = 0;
    if (engine::Object* hidden = HiddenFollower()) {
        hidden->GetTransform().SetPosition(at);
        // Moves it to the end of the children. HiddenFollower searches from the front, so the
        // hidden follower sent out longest ago is the next one reused.
        hidden->GetTransform().SetSiblingIndex(int(GetTransform().ChildObjects().size()) - 1);
        // Taps and sorting order are reset while it is still inactive, so it never shows with its
        // old state.
        hidden->GetComponent<TappingGamePathFollower>()->Reuse();
        hidden->SetActive(true);
        return *hidden;
    }
    engine::Object& spawned = Instantiate(*spawnableObject);
    spawned.GetTransform().SetPosition(at);
    spawned.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    // HiddenFollower looks only among this transform's children, so an unparented follower would
    // never be reused.
    spawned.GetTransform().SetParent(&GetTransform(), true);
    return spawned;
}

void TappingGameHandler::PlayLightParticle(engine::Handle<engine::Transform> at) {
    if (!lightTapParticle) return;
    // One particle system serves all followers, so it is moved to the tapped one before each play.
    lightTapParticle->GetTransform().SetPosition(at->Position());
    lightTapParticle->Play();
}

void TappingGameHandler::PlayDestroyParticle(engine::Handle<engine::Transform> at) {
    if (!destroyParticle) return;
    destroyParticle->GetTransform().SetPosition(at->Position());
    destroyParticle->Play();
}

}  // namespace BexaBase::GameTemplates::PathTapping

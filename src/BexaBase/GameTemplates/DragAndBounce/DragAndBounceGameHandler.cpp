/*
 * Brings the bodies into the scene and picks the animations and sounds they play. StartGame pairs
 * shuffled bodies with shuffled positions, grows each body from nothing and hands the bounce
 * material to the screen walls. The Play methods take a body's transform, find an animator on it
 * or below it and play a state named after a random clip. Tap and hit animations share one path
 * that adds a sound, while expressions are silent and give way to both.
 */
#include "BexaBase/GameTemplates/DragAndBounce/DragAndBounceGameHandler.h"

#include <algorithm>

#include "BexaBase/GameTemplates/DragAndBounce/ScreenColliderHandler.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "utilities/AnimatorExtensions.h"

namespace BexaBase::GameTemplates::DragAndBounce {

void DragAndBounceGameHandler::Describe(engine::Type<DragAndBounceGameHandler>& type) {
    type.Field("spawnableObjects", &DragAndBounceGameHandler::spawnableObjects)
        .Field("spawnableObjectMinScale", &DragAndBounceGameHandler::spawnableObjectMinScale)
        .Field("spawnableObjectMaxScale", &DragAndBounceGameHandler::spawnableObjectMaxScale)
        .Field("spawnPositions", &DragAndBounceGameHandler::spawnPositions)
        .Field("hitAnimations", &DragAndBounceGameHandler::hitAnimations)
        .Field("expressionAnimations", &DragAndBounceGameHandler::expressionAnimations)
        .Field("moveAnimations", &DragAndBounceGameHandler::moveAnimations)
        .Field("onTapEvent", &DragAndBounceGameHandler::onTapEvent)
        .Field("onHitEvent", &DragAndBounceGameHandler::onHitEvent)
        .Field("physicMaterial", &DragAndBounceGameHandler::physicMaterial)
        .Field("hitSoundClips", &DragAndBounceGameHandler::hitSoundClips)
        .Field("tapSoundClips", &DragAndBounceGameHandler::tapSoundClips)
        .Operation("StartGame", &DragAndBounceGameHandler::StartGame);
}

void DragAndBounceGameHandler::Start() {
    _audioHandler = engine::Handle<::MiniGameAudioHandler>(GetObject().GetComponent<::MiniGameAudioHandler>());
}

void DragAndBounceGameHandler::StartGame() {
    auto& random = engine::Random::Instance();
    if (spawnPositions.empty()) return;
    // This is a copy taken before the shuffle; a reference to slot 0 would show whatever the
    // shuffle put there.
    const auto first = spawnPositions[0];
    random.Shuffle(spawnableObjects);
    random.Shuffle(spawnPositions);
    // A scene with fewer places than bodies brings in only as many bodies as it has places.
    const size_t n = std::min(spawnableObjects.size(), spawnPositions.size());
    const auto chosenEnd = spawnPositions.begin() + std::ptrdiff_t(n);
    // Puts the first position back if the shuffle left it outside the chosen ones. With 3 bodies
    // and positions A to E shuffled to C, E, B, A, D, the chosen C, E, B lack A, so slot 0 becomes
    // A and the bodies use A, E, B.
    if (n > 0 && std::find(spawnPositions.begin(), chosenEnd, first) == chosenEnd) spawnPositions[0] = first;
    for (size_t k = 0; k < n; ++k) {
        engine::Object& body = Instantiate(*spawnableObjects[k], spawnPositions[k].TryGet());
        engine::Transform& t = body.GetTransform();
        const float scale = random.Range(spawnableObjectMinScale, spawnableObjectMaxScale);
        // Zero scale is set before the tween starts, so the body grows from nothing; OutBack
        // overshoots the final size a little before it settles.
        t.SetLocalScale(glm::vec3(0));
        tween::Scale(engine::Handle<engine::Transform>(&t), glm::vec3(scale), kGrowSeconds).Ease(tween::OutBack);
        t.SetParent(&GetTransform(), true);
    }
    if (auto walls = ScreenColliderHandler::Instance()) walls->SetScreenBoundariesColliderMaterial(physicMaterial);
}

// A clip named "round/faces/Smile" gives "Smile"; a name without a slash is used whole.
std::string DragAndBounceGameHandler::StateOf(const engine::Clip& clip) {
    const auto slash = clip.name.rfind('/');
    return slash == std::string::npos ? clip.name : clip.name.substr(slash + 1);
}

bool DragAndBounceGameHandler::IsPlayingTheAnimationInGroup(const Clips& clips, const engine::Animator& animator) {
    return std::any_of(clips.begin(), clips.end(), [&](const auto& clip) {
        return clip && utilities::AnimatorExtensions::IsPlaying(animator, StateOf(*clip), 0);
    });
}

void DragAndBounceGameHandler::PlayFromGroup(const engine::Transform& target, const Clips& clips,
                                             const Sounds& sounds) {
    auto* animator = target.GetObject().GetComponentInChildren<engine::Animator>();
    // Leaving here skips the sound as well, so repeated taps during a tap animation neither
    // restart it nor repeat the sound. Only the given group is checked, so a hit can cut into a
    // move animation and the other way round.
    if (!animator || clips.empty() || IsPlayingTheAnimationInGroup(clips, *animator)) return;
    auto& random = engine::Random::Instance();
    animator->Play(StateOf(*random.Element(clips)));
    if (_audioHandler && !sounds.empty()) _audioHandler->PlaySound(random.Element(sounds));
}

void DragAndBounceGameHandler::PlayMovingAnimation(engine::Handle<engine::Transform> target) {
    PlayFromGroup(*target, moveAnimations, tapSoundClips);
}

void DragAndBounceGameHandler::PlayHitAnimation(engine::Handle<engine::Transform> target) {
    PlayFromGroup(*target, hitAnimations, hitSoundClips);
}

void DragAndBounceGameHandler::PlayRandomExpressionAnimation(engine::Handle<engine::Transform> target) {
    auto* animator = target->GetObject().GetComponentInChildren<engine::Animator>();
    if (!animator || expressionAnimations.empty()) return;
    // An expression doesn't interrupt a hit or move animation. One that is already playing isn't
    // checked for, so a new one may replace it.
    if (IsPlayingTheAnimationInGroup(hitAnimations, *animator) ||
        IsPlayingTheAnimationInGroup(moveAnimations, *animator))
        return;
    animator->Play(StateOf(*engine::Random::Instance().Element(expressionAnimations)));
}

}  // namespace BexaBase::GameTemplates::DragAndBounce

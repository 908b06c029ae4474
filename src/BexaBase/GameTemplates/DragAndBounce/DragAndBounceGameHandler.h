#pragma once
// The bouncing toy's manager: it brings the round characters in and chooses their animations and sounds.

#include <memory>
#include <vector>

#include "BexaBase/Core/MiniGameAudio.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/EventList.h"
#include "utilities/SingletonComponent.h"

namespace BexaBase::GameTemplates::DragAndBounce {

/// One per scene. A clip in the animation lists is played as the animator state named after the clip's last part.
class DragAndBounceGameHandler : public utilities::SingletonComponent<DragAndBounceGameHandler> {
public:
    using Clips = std::vector<std::shared_ptr<engine::Clip>>;
    using Sounds = std::vector<Quibbo::Modules::AudioHandler::Clip>;
    static constexpr float kGrowSeconds = 0.5f;

    static void Describe(engine::Type<DragAndBounceGameHandler>& type);

    /// Brings a body in at each of as many positions as there are bodies (or positions, when fewer), always using
    /// the first position as authored, each growing to a random size.
    void StartGame();
    void PlayMovingAnimation(engine::Handle<engine::Transform> target);
    void PlayHitAnimation(engine::Handle<engine::Transform> target);
    void PlayRandomExpressionAnimation(engine::Handle<engine::Transform> target);
    static bool IsPlayingTheAnimationInGroup(const Clips& clips, const engine::Animator& animator);
    /// The state a clip plays as.
    static std::string StateOf(const engine::Clip& clip);

    std::vector<engine::Handle<engine::Object>> spawnableObjects;
    float spawnableObjectMinScale = 1;
    float spawnableObjectMaxScale = 1;
    std::vector<engine::Handle<engine::Transform>> spawnPositions;
    Clips hitAnimations, expressionAnimations, moveAnimations;
    engine::EventList<> onTapEvent, onHitEvent;
    engine::physics2d::PhysicsMaterial2D physicMaterial;
    Sounds hitSoundClips, tapSoundClips;

protected:
    void Start() override;

private:
    /// Plays a random clip of the group and a random sound, unless the group is empty or already playing.
    void PlayFromGroup(const engine::Transform& target, const Clips& clips, const Sounds& sounds);

    engine::Handle<::MiniGameAudioHandler> _audioHandler;
};

}  // namespace BexaBase::GameTemplates::DragAndBounce

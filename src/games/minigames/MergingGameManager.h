#pragma once
// The merging game's flow: the current level, the hint hand, the merge effects and the finished dish at the top.

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace MiniGames {

class MergeObjectSpawner;

/// Raises `GameStart` when the board is ready and, unless it is endless, `GameComplete` once after two pieces of the
/// top level are merged and the finished dish has been shown off; endless, the board pops back and play starts over.
/// The hint hand drags from the first piece to the second until the first right merge.
class MergingGameManager : public engine::Component {
public:
    static void Describe(engine::Type<MergingGameManager>& type);

    static int CurrentLevel;
    static int MaxLevel;

    void PlaySound(std::shared_ptr<const engine::AudioClip> clip);
    bool TutorialOn() const { return _enableTutorial; }

    engine::Handle<MergeObjectSpawner> _spawner;
    bool _isEndless = false;
    bool _enableTutorial = true;
    engine::Handle<engine::Transform> _handTransform;
    engine::Handle<engine::ParticleSystem> _mergeParticleEffect;
    engine::Handle<engine::ParticleSystem> _lastMergeParticleEffect;
    std::shared_ptr<const engine::AudioClip> _mergeSound;
    std::shared_ptr<const engine::AudioClip> _lastMergeSound;
    std::shared_ptr<const engine::AudioClip> _incorrectSound;
    engine::EventList<> GameStart;
    engine::EventList<> GameComplete;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void IncreaseCurrentLevel(int level);
    void PlayMergeParticleEffect(glm::vec3 point);
    void StartTheGame();
    void CompleteCurrentLevel();
    void EndOfLevel(engine::Handle<engine::Transform> point, glm::vec3 local);

    /// Listens to one of the game's class-wide events until this manager goes.
    template <class List, class F>
    void Listen(List& list, F listener) {
        const auto id = list.AddListener(std::move(listener));
        unsubscribe_.push_back([&list, id] { list.RemoveListener(id); });
    }

    std::vector<std::function<void()>> unsubscribe_;
    bool completed_ = false;
    bool hinting_ = false;
    double hintTime_ = 0;
    glm::vec3 hintFrom_{0}, hintTo_{0};
};

}  // namespace MiniGames

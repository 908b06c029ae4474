#pragma once
// Tap in time: stop the swinging arrow inside the green zone; every hit fills a star.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "BexaBase/Core/MiniGame.h"
#include "BexaBase/Core/StarProgressPanel.h"
#include "BexaBase/GameTemplates/TapInTime/TapInTimePanel.h"
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::TapInTime {

/// The ranges one difficulty draws a level from.
struct TapInTimeDifficulty {
    static void Describe(engine::Type<TapInTimeDifficulty>& type) {
        type.Field("speedRange", &TapInTimeDifficulty::speedRange)
            .Field("greenAreaSizeRange", &TapInTimeDifficulty::greenAreaSizeRange);
    }
    float GetRandomSpeed() const;
    float GetRandomGreenAreaSize() const;
    /// In [−size / 2, −size / 2 + 0.5].
    static float GetRandomGreenAreaPosition(float size);

    glm::vec2 speedRange{1, 2};
    glm::vec2 greenAreaSizeRange{0.3f, 0.5f};
};

/// Each level swings the arrow at a speed over a zone, both drawn from the selected difficulty at the first level
/// and, where asked, again at every level; a tap stops it, plays a right or a wrong animation and, when the play
/// goes on, starts the next level at once. The game's end is the star row's target event.
class TapInTimeMiniGame : public MiniGame {
public:
    static void Describe(engine::Type<TapInTimeMiniGame>& type);

    void StartLevel();
    /// Bound to the tap button.
    void OnTap() { StopLevel(); }
    /// Whether the stopped arrow was in the zone.
    bool StopLevel();
    void OnTargetReached();

    engine::Handle<engine::Animator> animator;
    std::vector<std::string> correctAnimations, wrongAnimations;
    int gamesLength = 5;
    engine::Handle<StarProgressPanel> starProgressPanel;
    bool continuesGamePlay = true;
    float currentSpeed = 1;
    float currentGreenAreaSize = 0.5f;
    float currentGreenAreaPosition = 0.5f;
    std::vector<TapInTimeDifficulty> difficulties;
    int selectedDifficulty = 0;
    engine::Handle<TapInTimePanel> tapInTimePanel;
    bool randomSpeedPerLevel = true;
    bool randomGreenAreaSizePerLevel = true;
    bool randomGreenAreaPositionPerLevel = true;

protected:
    void Awake() override;
    void Start() override;

private:
    /// The selected difficulty, or none when the index is outside the list.
    const TapInTimeDifficulty* Difficulty() const;
    void Play(const std::vector<std::string>& states);
};

}  // namespace BexaBase::GameTemplates::TapInTime

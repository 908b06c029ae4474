#pragma once
// The matching game's manager: two columns of boxes, a line drawn from a box to its partner, the pairs counted.

#include <string>
#include <vector>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/data/Type.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "utilities/SingletonComponent.h"

namespace BexaBase::GameUtils {
class SpriteRendererGroup;
}

namespace BexaBase::GameTemplates::Matching {

class MatchingGameBox;
class MatchingGameTypeLoader;

/// One a scene. Everything under it stays invisible until the pictures are in and the game has begun; with a
/// MiniGame beside it the game ends a second after the last pair.
class MatchingMiniGame : public utilities::SingletonComponent<MatchingMiniGame> {
public:
    using Clip = Quibbo::Modules::AudioHandler::Clip;

    static void Describe(engine::Type<MatchingMiniGame>& type);

    void OnGameInit();
    void OnCorrectPairMatched();
    void OnWrongPairMatched();

    const engine::Handle<engine::Object>& ConnectorTemplate() const { return connectorTemplate; }

    /// The line's template; it carries a LineRenderer.
    engine::Handle<engine::Object> connectorTemplate;
    Clip correctPairMatchedClip, wrongPairMatchedClip, allPairsMatchedClip;
    engine::EventList<> correctPairMatchedEvent, wrongPairMatchedEvent, allPairsMatchedEvent;
    /// The boxes, in row order; partners share a row.
    std::vector<engine::Handle<engine::Object>> leftColumnTransforms, rightColumnTransforms;
    std::vector<engine::Handle<MatchingGameBox>> LeftColumnBoxes, RightColumnBoxes;

    /// The pair key of the line being drawn; empty when none is.
    std::string SelectedConnectorId;
    engine::Handle<MatchingGameBox> SelectedBox;
    int TotalNumberOfPairs = 0;
    bool AllDataLoaded = false;

    static constexpr float kFadeDelaySeconds = 1;
    static constexpr float kFadeSeconds = 1;
    static constexpr float kEndDelaySeconds = 1;

protected:
    void Awake() override;
    void Start() override;

private:
    void InitializeColumns();
    void Play(const Clip& clip);
    engine::Routine BeginWhenLoaded();
    engine::Routine FadeIn();

    int numberOfPairsMatched_ = 0;
    std::vector<engine::Handle<GameUtils::SpriteRendererGroup>> spriteRendererGroups_;
    engine::Handle<MatchingGameTypeLoader> gameTypeLoader_;
};

}  // namespace BexaBase::GameTemplates::Matching

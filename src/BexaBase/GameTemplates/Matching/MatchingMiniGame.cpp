/*
 * Runs the matching game from hidden start to last pair. `Awake` counts the rows, hides the sprite
 * groups below this object and collects the boxes; `Start` launches the loader's routine and
 * arranges the beginning, either at once or on the `MiniGame`'s init event. Both ways pass through
 * `BeginWhenLoaded`, which holds the fade-in back until the loader sets `AllDataLoaded`. After
 * that the boxes drive the game by reporting right and wrong pairs, and the final right one raises
 * the event that ends the `MiniGame`.
 */
#include "BexaBase/GameTemplates/Matching/MatchingMiniGame.h"

#include <functional>

#include "BexaBase/Core/MiniGame.h"
#include "BexaBase/GameTemplates/Matching/MatchingGameBox.h"
#include "BexaBase/GameTemplates/Matching/MatchingGameTypeLoader.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Matching {

void MatchingMiniGame::Describe(engine::Type<MatchingMiniGame>& type) {
    type.Field("connectorTemplate", &MatchingMiniGame::connectorTemplate)
        .Field("correctPairMatchedClip", &MatchingMiniGame::correctPairMatchedClip)
        .Field("wrongPairMatchedClip", &MatchingMiniGame::wrongPairMatchedClip)
        .Field("allPairsMatchedClip", &MatchingMiniGame::allPairsMatchedClip)
        .Field("correctPairMatchedEvent", &MatchingMiniGame::correctPairMatchedEvent)
        .Field("wrongPairMatchedEvent", &MatchingMiniGame::wrongPairMatchedEvent)
        .Field("allPairsMatchedEvent", &MatchingMiniGame::allPairsMatchedEvent)
        .Field("leftColumnTransforms", &MatchingMiniGame::leftColumnTransforms)
        .Field("rightColumnTransforms", &MatchingMiniGame::rightColumnTransforms)
        .Operation("OnGameInit", &MatchingMiniGame::OnGameInit)
        .Check([](const MatchingMiniGame& m) -> std::string {
            // The left column sets the number of pairs; a longer right column is accepted.
            if (m.rightColumnTransforms.size() < m.leftColumnTransforms.size())
                return "the right column needs a box for every row of the left one";
            for (const auto* column : {&m.leftColumnTransforms, &m.rightColumnTransforms})
                for (const auto& box : *column)
                    if (box && !box->GetComponent<MatchingGameBox>()) return box->Name() + " is not a MatchingGameBox";
            return "";
        });
}

void MatchingMiniGame::Awake() {
    SingletonComponent::Awake();
    TotalNumberOfPairs = int(leftColumnTransforms.size());
    correctPairMatchedEvent.AddListener([] { platform::Log("Pair matched"); });
    allPairsMatchedEvent.AddListener([] { platform::Log("All pairs matched"); });
    // Walks the whole tree below this object, depth first. It is a `std::function` because a
    // lambda held in `auto` could not call itself by name.
    std::function<void(engine::Object&)> collect = [&](engine::Object& o) {
        if (auto* group = o.GetComponent<GameUtils::SpriteRendererGroup>()) {
            // A group that fills itself at its start is filled now, so that it starts out unseen.
            if (group->populateOnStart) group->PopulateSpriteRenderersWithChildren();
            group->SetAlpha(0);
            spriteRendererGroups_.emplace_back(group);
        }
        for (engine::Object* child : o.GetTransform().ChildObjects()) collect(*child);
    };
    collect(GetObject());
    gameTypeLoader_ = engine::Handle<MatchingGameTypeLoader>(GetObject().GetComponent<MatchingGameTypeLoader>());
    // Done in `Awake` because the loader reads both box lists in its `Start` and again when it
    // fills them.
    InitializeColumns();
}

// Keeps row order, so index i in both lists is the same row, as the loader expects when it hands
// out pair ids.
void MatchingMiniGame::InitializeColumns() {
    LeftColumnBoxes.clear();
    RightColumnBoxes.clear();
    for (auto& o : leftColumnTransforms) LeftColumnBoxes.emplace_back(o->GetComponent<MatchingGameBox>());
    for (auto& o : rightColumnTransforms) RightColumnBoxes.emplace_back(o->GetComponent<MatchingGameBox>());
}

void MatchingMiniGame::Start() {
    // Started on the loader, so the routine belongs to that component and not to the manager.
    if (gameTypeLoader_) gameTypeLoader_->StartRoutine(gameTypeLoader_->InitializeColumnContents());
    if (auto* miniGame = GetObject().GetComponent<MiniGame>()) {
        // The listener below holds a handle instead of the raw pointer, so it can tell when the
        // `MiniGame` has gone.
        engine::Handle<MiniGame> game(miniGame);
        miniGame->onGameInit.AddListener([this] { StartRoutine(BeginWhenLoaded()); });
        allPairsMatchedEvent.AddListener([game] {
            if (game) game->EndGame(kEndDelaySeconds);
        });
    } else {
        StartRoutine(BeginWhenLoaded());
    }
}

// If loading fails the flag stays false, so this keeps waiting and the groups stay invisible.
engine::Routine MatchingMiniGame::BeginWhenLoaded() {
    co_await engine::Until([this] { return AllDataLoaded; });
    OnGameInit();
}

// Also offered as an operation; called that way it starts the fade without waiting for the
// pictures.
void MatchingMiniGame::OnGameInit() { StartRoutine(FadeIn()); }

engine::Routine MatchingMiniGame::FadeIn() {
    co_await engine::Seconds(kFadeDelaySeconds);
    // Each group is tested again because it may have been destroyed during the delay.
    for (auto& group : spriteRendererGroups_)
        if (group) group->FadeIn(kFadeSeconds);
}

// The last pair raises both events but plays just one clip. With four rows, matches one to three
// play `correctPairMatchedClip`; the fourth brings the count to 4 and plays `allPairsMatchedClip`
// in its place.
void MatchingMiniGame::OnCorrectPairMatched() {
    ++numberOfPairsMatched_;
    correctPairMatchedEvent.Raise();
    if (numberOfPairsMatched_ == TotalNumberOfPairs) {
        allPairsMatchedEvent.Raise();
        Play(allPairsMatchedClip);
    } else {
        Play(correctPairMatchedClip);
    }
}

// Leaves the pair count alone, so wrong tries cost no progress.
void MatchingMiniGame::OnWrongPairMatched() {
    wrongPairMatchedEvent.Raise();
    Play(wrongPairMatchedClip);
}

// Silent when the clip is unset or there is no plugin manager.
void MatchingMiniGame::Play(const Clip& clip) {
    if (clip && ::PluginManager::Instance) ::PluginManager::Instance->PlaySound(clip);
}

}  // namespace BexaBase::GameTemplates::Matching

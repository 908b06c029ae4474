/*
 * Runs the levels of a timing game: it draws a speed and a zone, hands them to the panel, and
 * judges each tap. Start hooks the first level to onGameInit; after that StopLevel, called by a
 * tap, leads back to StartLevel while continuesGamePlay is set. The current values are fields of
 * the game, so a value that is not redrawn carries over from level to level.
 */
#include "BexaBase/GameTemplates/TapInTime/TapInTimeMiniGame.h"

#include "engine/scene/Random.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::TapInTime {

float TapInTimeDifficulty::GetRandomSpeed() const {
    return engine::Random::Instance().Range(speedRange.x, speedRange.y);
}

float TapInTimeDifficulty::GetRandomGreenAreaSize() const {
    return engine::Random::Instance().Range(greenAreaSizeRange.x, greenAreaSizeRange.y);
}

// The range depends on the zone's size, so the size has to be drawn first. A size of 0.4 gives a
// position from -0.2 to 0.3.
float TapInTimeDifficulty::GetRandomGreenAreaPosition(float size) {
    return engine::Random::Instance().Range(-size / 2, -size / 2 + 0.5f);
}

void TapInTimeMiniGame::Describe(engine::Type<TapInTimeMiniGame>& type) {
    type.Base<MiniGame>()
        .Field("animator", &TapInTimeMiniGame::animator)
        .Field("correctAnimations", &TapInTimeMiniGame::correctAnimations)
        .Field("wrongAnimations", &TapInTimeMiniGame::wrongAnimations)
        .Field("gamesLength", &TapInTimeMiniGame::gamesLength)
        .Field("starProgressPanel", &TapInTimeMiniGame::starProgressPanel)
        .Field("continuesGamePlay", &TapInTimeMiniGame::continuesGamePlay)
        .Field("currentSpeed", &TapInTimeMiniGame::currentSpeed)
        .Field("currentGreenAreaSize", &TapInTimeMiniGame::currentGreenAreaSize)
        .Field("currentGreenAreaPosition", &TapInTimeMiniGame::currentGreenAreaPosition)
        .Field("difficulties", &TapInTimeMiniGame::difficulties)
        .Field("selectedDifficulty", &TapInTimeMiniGame::selectedDifficulty)
        .Field("tapInTimePanel", &TapInTimeMiniGame::tapInTimePanel)
        .Field("randomSpeedPerLevel", &TapInTimeMiniGame::randomSpeedPerLevel)
        .Field("randomGreenAreaSizePerLevel", &TapInTimeMiniGame::randomGreenAreaSizePerLevel)
        .Field("randomGreenAreaPositionPerLevel", &TapInTimeMiniGame::randomGreenAreaPositionPerLevel)
        .Operation("StartLevel", &TapInTimeMiniGame::StartLevel)
        .Operation("OnTap", &TapInTimeMiniGame::OnTap)
        .Operation("OnTargetReached", &TapInTimeMiniGame::OnTargetReached);
}

const TapInTimeDifficulty* TapInTimeMiniGame::Difficulty() const {
    if (selectedDifficulty < 0 || selectedDifficulty >= int(difficulties.size())) return nullptr;
    return &difficulties[size_t(selectedDifficulty)];
}

void TapInTimeMiniGame::Awake() {
    MiniGame::Awake();
    // A bad index is only reported here; the game still runs, on the current values set in its
    // fields.
    if (!Difficulty()) platform::Error("Selected difficulty is out of range");
}

void TapInTimeMiniGame::Start() {
    if (starProgressPanel) {
        starProgressPanel->TargetStars = gamesLength;
        starProgressPanel->ResetProgress();
        // The star panel keeps this listener, so it holds a handle and checks it in case the game
        // is gone when the event comes.
        engine::Handle<TapInTimeMiniGame> self(this);
        starProgressPanel->onTargetReached.AddListener([self] {
            if (self) self->OnTargetReached();
        });
    }
    onGameInit.AddListener([this] {
        // An index outside the list keeps the values the game has rather than reading past it.
        if (const TapInTimeDifficulty* d = Difficulty()) {
            currentSpeed = d->GetRandomSpeed();
            currentGreenAreaSize = d->GetRandomGreenAreaSize();
            currentGreenAreaPosition = TapInTimeDifficulty::GetRandomGreenAreaPosition(currentGreenAreaSize);
        }
        // StartLevel draws again whatever has its per-level flag set, so the draws above last only
        // for values whose flag is off. Those then stay the same for the whole game.
        StartLevel();
    });
}

void TapInTimeMiniGame::StartLevel() {
    if (const TapInTimeDifficulty* d = Difficulty()) {
        if (randomSpeedPerLevel) currentSpeed = d->GetRandomSpeed();
        // The size comes before the position because the position is drawn from the size now in
        // force, whether it was just redrawn or kept.
        if (randomGreenAreaSizePerLevel) currentGreenAreaSize = d->GetRandomGreenAreaSize();
        if (randomGreenAreaPositionPerLevel)
            currentGreenAreaPosition = TapInTimeDifficulty::GetRandomGreenAreaPosition(currentGreenAreaSize);
    }
    if (!tapInTimePanel) return;
    tapInTimePanel->StartMoving(currentSpeed);
    tapInTimePanel->SetGreenAreaSizeAndPosition(currentGreenAreaSize, currentGreenAreaPosition);
}

// Picks one state at random; an empty list or a missing animator plays nothing.
void TapInTimeMiniGame::Play(const std::vector<std::string>& states) {
    if (!animator || states.empty()) return;
    animator->Play(engine::Random::Instance().Element(states));
}

bool TapInTimeMiniGame::StopLevel() {
    // With no panel the tap counts as a miss.
    const bool hit = tapInTimePanel && tapInTimePanel->StopMoving();
    if (hit) {
        Play(correctAnimations);
        if (starProgressPanel) starProgressPanel->IncreaseProgress();
    } else {
        Play(wrongAnimations);
    }
    // This comes last because StartLevel sets the arrow swinging again and may move the zone, so
    // the hit must be settled by then. With the flag off the arrow stays where it was stopped.
    if (continuesGamePlay) StartLevel();
    return hit;
}

// Only writes the progress to the log; other reactions to the end hang on the star panel's own
// event.
void TapInTimeMiniGame::OnTargetReached() {
    platform::Log("Target reached : {}", starProgressPanel ? starProgressPanel->CurrentProgress() : 0);
}

}  // namespace BexaBase::GameTemplates::TapInTime

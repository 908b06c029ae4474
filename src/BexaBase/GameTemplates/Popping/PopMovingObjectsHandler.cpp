/*
 * Launches the drifters when the scene starts and passes bursts on to the star row. The two random
 * helpers serve both this launch and the drifters' own relaunches, so speeds come from the same
 * range throughout.
 */
#include "BexaBase/GameTemplates/Popping/PopMovingObjectsHandler.h"

#include "BexaBase/GameTemplates/Popping/PopMovingObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Popping {

namespace {
constexpr float kCentre = 0.00001f;
}

void PopMovingObjectsHandler::Describe(engine::Type<PopMovingObjectsHandler>& type) {
    type.Base<MiniGame>()
        .Field("movingObjects", &PopMovingObjectsHandler::movingObjects)
        .Field("minMaxSpeed", &PopMovingObjectsHandler::minMaxSpeed)
        .Field("starProgressPanel", &PopMovingObjectsHandler::starProgressPanel)
        .Operation("OnTap", &PopMovingObjectsHandler::OnTap);
}

glm::vec2 PopMovingObjectsHandler::RandomDirection() {
    auto& random = engine::Random::Instance();
    // A point in the unit disc, by rejection.
    glm::vec2 p;
    // Points in the square's corners are drawn again, since they would favour the diagonals: (0.9,
    // 0.9) gives 1.62 and is rejected. (0.3, 0.4) is kept and scaled by its length 0.5 to (0.6,
    // 0.8).
    do {
        p = {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    } while (glm::dot(p, p) > 1);
    const float length = glm::length(p);
    // Dividing by a length of nearly nothing would give a meaningless direction, so the centre
    // yields zero.
    return length <= kCentre ? glm::vec2(0) : p / length;
}

float PopMovingObjectsHandler::RandomSpeed() const {
    return engine::Random::Instance().Range(minMaxSpeed.x, minMaxSpeed.y);
}

void PopMovingObjectsHandler::Start() {
    // With an empty list the star row is left untouched, neither given a target nor reset.
    if (movingObjects.empty()) {
        platform::Error("No moving objects assigned");
        return;
    }
    for (const auto& t : movingObjects) {
        if (!t) continue;
        if (auto* drifter = t->GetObject().GetComponent<PopMovingObject>())
            drifter->Initialize(RandomSpeed(), RandomDirection());
    }
    if (starProgressPanel) {
        starProgressPanel->TargetStars = int(movingObjects.size());
        starProgressPanel->ResetProgress();
    }
}

void PopMovingObjectsHandler::OnTap() {
    if (starProgressPanel) starProgressPanel->IncreaseProgress();
}

}  // namespace BexaBase::GameTemplates::Popping

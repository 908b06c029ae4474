#pragma once
// A row of stars that fill one by one as the child makes progress.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

/// Shows `TargetStars` stars, `CurrentProgress` of them completed; raises `onTargetReached` at every increase at the
/// target.
class StarProgressPanel : public engine::Component {
public:
    static void Describe(engine::Type<StarProgressPanel>& type) {
        type.Field("TargetStars", &StarProgressPanel::TargetStars)
            .Field("onTargetReached", &StarProgressPanel::onTargetReached)
            .Field("initialStarTemplate", &StarProgressPanel::initialStarTemplate)
            .Field("completedStarTemplate", &StarProgressPanel::completedStarTemplate)
            .Field("starsParent", &StarProgressPanel::starsParent)
            .Operation("IncreaseProgress", &StarProgressPanel::IncreaseProgress)
            .Operation("DecreaseProgress", &StarProgressPanel::DecreaseProgress)
            .Operation("ResetProgress", &StarProgressPanel::ResetProgress)
            .Operation("Refresh", &StarProgressPanel::Refresh);
    }

    void IncreaseProgress();
    void DecreaseProgress();
    void ResetProgress();
    /// Shows the progress, rebuilding the stars first when their count no longer matches.
    void Refresh();
    int CurrentProgress() const { return currentProgress_; }

    int TargetStars = 3;
    engine::EventList<> onTargetReached;
    engine::Handle<engine::Object> initialStarTemplate;
    engine::Handle<engine::Object> completedStarTemplate;
    engine::Handle<engine::Transform> starsParent;

protected:
    void Awake() override { ResetProgress(); }

private:
    void Rebuild();
    std::vector<engine::Handle<engine::Object>> _initialStars, _completedStars;
    int currentProgress_ = 0;
};

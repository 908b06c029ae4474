/*
 * Shows progress as a row of star pairs, one initial and one completed per position, of which
 * Refresh activates one. Progress changes are clamped to 0..TargetStars and then redrawn.
 */
#include "BexaBase/Core/StarProgressPanel.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/World.h"

void StarProgressPanel::Rebuild() {
    _initialStars.clear();
    _completedStars.clear();
    // Without a parent both lists stay empty. Old stars are destroyed immediately because the loop
    // below ends only when the child count reaches 0.
    if (!starsParent) return;
    while (starsParent->ChildCount() > 0) DestroyImmediate(*starsParent->ChildObjects().front());
    for (int i = 1; i <= TargetStars; ++i) {
        const std::string name = fmt::format("Star {}", i);
        if (initialStarTemplate) {
            auto& star = Instantiate(*initialStarTemplate, &starsParent.Get());
            star.SetName(name);
            _initialStars.emplace_back(&star);
        }
        if (completedStarTemplate) {
            auto& star = Instantiate(*completedStarTemplate, &starsParent.Get());
            star.SetName(name);
            star.SetActive(false);
            _completedStars.emplace_back(&star);
        }
    }
}

void StarProgressPanel::Refresh() {
    // Catches the first use and a changed TargetStars. The loop bounds also cover a missing
    // template, whose list stays empty.
    if (int(_initialStars.size()) != TargetStars || int(_completedStars.size()) != TargetStars) Rebuild();
    for (int i = 0; i < TargetStars && i < int(_initialStars.size()) && i < int(_completedStars.size()); ++i) {
        // With 5 stars and progress 2, positions 0 and 1 show the completed star, 2 to 4 the
        // initial one.
        if (_initialStars[size_t(i)]) _initialStars[size_t(i)]->SetActive(i >= currentProgress_);
        if (_completedStars[size_t(i)]) _completedStars[size_t(i)]->SetActive(i < currentProgress_);
    }
}

void StarProgressPanel::ResetProgress() {
    Rebuild();
    currentProgress_ = 0;
    Refresh();
}

void StarProgressPanel::IncreaseProgress() {
    currentProgress_ = std::clamp(currentProgress_ + 1, 0, TargetStars);
    Refresh();
    // Comes after Refresh, so listeners find the full row already shown.
    if (currentProgress_ == TargetStars) onTargetReached.Raise();
}

void StarProgressPanel::DecreaseProgress() {
    currentProgress_ = std::clamp(currentProgress_ - 1, 0, TargetStars);
    Refresh();
}

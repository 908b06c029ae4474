/*
 * Pairs each distinct clip of a plain controller with an optional replacement and writes the swaps
 * into a copy on request. The constructor fills the list, ApplyOverrides changes it by clip
 * identity, and Build copies the base, so controllers built earlier are untouched by later
 * changes.
 */
#include "engine/animation/OverrideController.h"

#include <algorithm>

namespace engine {

OverrideController::OverrideController(std::shared_ptr<const Controller> controller) {
    // A null controller leaves the base null, and Build then returns null too.
    if (!controller) return;
    base_ = controller->base ? controller->base : controller;
    for (const AnimState& state : base_->states) {
        if (!state.clip) continue;
        const bool listed = std::any_of(overrides_.begin(), overrides_.end(),
                                        [&](const ClipOverride& o) { return o.original == state.clip; });
        if (!listed) overrides_.push_back({state.clip, nullptr});
    }
    // An override given in: its swaps are where its states play another clip than the base's.
    if (controller == base_) return;
    // Build keeps the base's state order, so the same index means the same state in both lists.
    for (size_t i = 0; i < base_->states.size() && i < controller->states.size(); ++i) {
        const auto& original = base_->states[i].clip;
        const auto& playing = controller->states[i].clip;
        if (!original || playing == original) continue;
        for (ClipOverride& o : overrides_)
            if (o.original == original) o.replacement = playing;
    }
}

void OverrideController::ApplyOverrides(const std::vector<ClipOverride>& overrides) {
    for (const ClipOverride& given : overrides)
        for (ClipOverride& own : overrides_)
            if (own.original == given.original) own.replacement = given.replacement;
}

std::shared_ptr<const Controller> OverrideController::Build() const {
    if (!base_) return nullptr;
    auto built = std::make_shared<Controller>(*base_);
    // Lets a later OverrideController find the plain controller under this one.
    built->base = base_;
    for (AnimState& state : built->states)
        for (const ClipOverride& o : overrides_)
            if (state.clip && state.clip == o.original && o.replacement) state.clip = o.replacement;
    return built;
}

}  // namespace engine

#pragma once
// A controller that plays another's states, parameters and transitions with some of its clips swapped for others.

#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/Controller.h"

namespace engine {

/// One clip of the base controller and what plays in its place (null: the clip itself).
struct ClipOverride {
    std::shared_ptr<const Clip> original;
    std::shared_ptr<const Clip> replacement;
};

/// Built over a plain controller. Built over another override, it takes that one's base and swaps, so overrides
/// made from overrides never nest: every one is a single layer over the same plain controller.
class OverrideController {
public:
    explicit OverrideController(std::shared_ptr<const Controller> controller);

    /// The plain controller underneath.
    const std::shared_ptr<const Controller>& Base() const { return base_; }
    /// The base's clips, each once, in the order its states first name them, with their replacements.
    const std::vector<ClipOverride>& GetOverrides() const { return overrides_; }
    /// Takes replacements from a list as `GetOverrides` gives it; entries for clips the base lacks are ignored.
    void ApplyOverrides(const std::vector<ClipOverride>& overrides);
    /// The controller to give an animator: the base's states with the replacements in place.
    std::shared_ptr<const Controller> Build() const;

private:
    std::shared_ptr<const Controller> base_;
    std::vector<ClipOverride> overrides_;
};

}  // namespace engine

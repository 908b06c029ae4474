#pragma once
// A treat in the tapping game: each tap changes its picture, and the third or fourth bursts it.

#include <memory>

#include "BexaBase/GameTemplates/PathTapping/PathFollower.h"
#include "engine/render/Gradient.h"
#include "engine/render/TrailRenderer.h"

namespace BexaBase::GameTemplates::PathTapping {

class TappingGameHandler;

/// Bursts after 3 or 4 taps; hidden, not destroyed, at the end of its path. Each follower draws above the earlier
/// ones.
class TappingGamePathFollower : public PathFollower {
public:
    static void Describe(engine::Type<TappingGamePathFollower>& type);

    void SetUpThePathFollower(std::shared_ptr<const engine::Sprite> sprite, engine::Handle<engine::path::Path> path,
                              const engine::Gradient& gradient);
    void OnTap(engine::Handle<engine::SpriteRenderer> tapped) override;
    void OnReachedEnd() override;
    /// Readies a hidden follower to be sent out again as a new one.
    void Reuse();

    int TapsCount() const { return _tapsCount; }
    int MaxTaps() const { return _maxTaps; }

    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<engine::TrailRenderer> trail;
    engine::Handle<engine::SortingGroup> sortingGroup;

protected:
    void Start() override;

private:
    void TakeTurn();

    engine::Handle<TappingGameHandler> _tappingGameHandler;
    int _maxTaps = 3;
    int _tapsCount = 0;
};

}  // namespace BexaBase::GameTemplates::PathTapping

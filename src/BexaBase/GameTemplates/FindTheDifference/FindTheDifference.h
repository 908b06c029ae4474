#pragma once
// Find the difference: two pictures side by side, the differences marked once over the first and copied onto the
// second; each found on either picture shows its circle on both and fills a star.

#include <memory>
#include <vector>

#include "BexaBase/Core/MiniGame.h"
#include "BexaBase/GameUtils/Tappable.h"
#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

class StarProgressPanel;

namespace BexaBase::GameTemplates::FindTheDifference {

/// Each picture has a child "Renderer" showing its sprite; the first has a child "Differences" whose children are
/// the markers, each a Tappable with the circle shown when found as its child 0. Before the first frame the markers
/// are copied onto the second picture at the same local places, so the two pictures must share one local frame. The
/// game ends once every difference is found.
class FindTheDifference : public MiniGame {
public:
    static void Describe(engine::Type<FindTheDifference>& type);

    static constexpr float kCircleSeconds = 0.5f;

    /// Shows each picture's sprite on its "Renderer".
    void UpdateImages();
    /// Copies the first picture's markers onto the second, in place of any copies made before, and has a tap on
    /// either of a pair find that difference.
    void UpdateDifferences();
    void OnTargetReached();
    /// Shows a found difference's circle, growing from half its size.
    void AnimateDifferenceCircle(engine::Handle<engine::Transform> circle);

    int DifferencesCount() const { return _differencesCount; }
    int FoundCount() const;
    const std::vector<engine::Handle<GameUtils::Tappable>>& LeftColumn() const { return _leftColumnTappables; }
    const std::vector<engine::Handle<GameUtils::Tappable>>& RightColumn() const { return _rightColumnTappables; }

    engine::Handle<engine::Transform> image1Transform, image2Transform;
    std::shared_ptr<const engine::Sprite> image1Sprite, image2Sprite;
    engine::Handle<StarProgressPanel> starProgressPanel;

protected:
    void Start() override;

private:
    void FindDifference(size_t index);

    engine::Handle<engine::Transform> differences1Parent, _differences2Parent;
    std::vector<engine::Handle<GameUtils::Tappable>> _leftColumnTappables, _rightColumnTappables;
    std::vector<bool> found_;
    std::vector<glm::vec3> circleScales_;
    int _differencesCount = 0;
};

}  // namespace BexaBase::GameTemplates::FindTheDifference

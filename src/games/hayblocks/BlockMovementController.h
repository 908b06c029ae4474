#pragma once
// A hay block: a shape of unit boxes that is carried, falls speeding up, lands on whole cells and holds them.

#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace HayBlocks {

class Box;

/// On a block's root; its boxes are the children of `boxesParent` (found there when `boxes` is left empty).
class BlockMovementController : public engine::Component {
public:
    static void Describe(engine::Type<BlockMovementController>& type);

    /// Collects, for a pick-up, every block resting on this one, and this one last.
    void UpdateStackPositions();
    void DropInToTheGrid();
    void RegisterBlock();
    void GoBackToInitialPosition();
    void UpdateStack();
    void UpdateSortingLayer();
    void ResetSortingLayer();
    void PlayDust();
    bool HasTheBox(const engine::Transform& box) const;
    bool IsStacked(int row, int col) const;
    virtual bool CheckValid() const;
    virtual bool IsMyBoxInGrid() const;
    virtual bool IsMyNewPositionIsValidPosition() const;
    bool IsValidDropPosition() const;
    void SetRelativeObj(engine::Transform* t);
    const std::vector<engine::Handle<Box>>& GetBoxes() const { return boxes; }
    /// Falling, or shaken off for good after a refused drop: a finger may not pick it up.
    bool IsBusy() const { return IsMovable || rejected_; }
    void MarkRejected() { rejected_ = true; }
    float Multiplier() const { return multiplier_; }

    /// The largest step the fall takes before it tests the cells again, so a long frame cannot pass a row.
    static constexpr float kMaxFallStep = 0.5f;
    static constexpr float kMultiplierGrowth = 0.1f;

    engine::Handle<engine::Object> boxesParent;
    float fallSpeed = 1;
    std::vector<engine::Handle<Box>> boxes;
    bool toMoveRelatively = false;
    engine::Handle<engine::SortingGroup> mySprite;
    engine::Handle<engine::ParticleSystem> dustParticles;
    glm::vec3 offset{0};
    glm::vec3 initialPosition{0};
    engine::Handle<engine::Transform> _relativeObj;
    bool IsMovable = false;
    engine::EventList<> onBlockTapped, onBlockDragged, onBlockPlaced;
    glm::vec3 InitScale{1};

protected:
    void Awake() override;
    virtual engine::Routine FallRoutine();
    engine::Routine FollowRoutine();
    void Land();

private:
    void StartFollowing();
    /// Every box's column (floored) and row (ceiled) inside the grid's bounds.
    bool BoxesInBounds() const;

    bool rejected_ = false;
    float multiplier_ = 1;
};

}  // namespace HayBlocks

#pragma once
// The hay-blocks grid: its bounds from the screen, which box holds each cell, the blocks picked up together and the
// panel of shapes to drag in.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace HayBlocks {

class BlockMovementController;

/// One kind of block the panel offers: the picture on its item and the block it makes.
struct BlockData {
    static void Describe(engine::Type<BlockData>& type) {
        type.Field("blockSprite", &BlockData::blockSprite).Field("blockTemplate", &BlockData::blockTemplate);
    }
    std::shared_ptr<const engine::Sprite> blockSprite;
    engine::Handle<engine::Object> blockTemplate;
};

/// The grid the blocks rest on; one per scene, reached through Instance.
class HayStackGridHandler : public engine::Component {
public:
    static void Describe(engine::Type<HayStackGridHandler>& type);
    static HayStackGridHandler* Instance() { return instance_.TryGet(); }
    ~HayStackGridHandler() override;

    // Grid.
    void SetScreenBoundaries();
    void InitializeGrid();
    int OffsetXIndex(int x) const;
    int OffsetYIndex(int y) const;
    bool HasTheGridElement(int row, int col) const;
    engine::Transform* GetTheGridElement(int row, int col) const;
    void SetTheGridElement(int newRow, int newCol, engine::Transform& box);
    void RemoveTheTracks(int row, int col);
    bool IsMyPositionInArrayBounds(int x, int y) const;
    bool IsThePositionInGrid(int x, int y) const;
    int Columns() const { return int(_gridElements.size()); }
    int Rows() const { return _gridElements.empty() ? 0 : int(_gridElements.front().size()); }

    // Stack.
    void SetUpStackBlocks();
    void AddTheBlockToStack(BlockMovementController& block);
    bool IsTheBoxPresentInTheStack(const engine::Transform& box) const;
    bool IsTheDropIsValid() const;
    void RemoveAllTracks();
    void RevertTheStackMovement();
    void SetStackFall();
    void SnapAllTheBlocks();
    /// Marks a block as met by the pick-up now under way; false when it was already met.
    bool VisitForStack(const BlockMovementController& block);
    bool HasStack() const { return hasStack_; }
    const std::vector<engine::Handle<BlockMovementController>>& StackBlocks() const { return stackBlocks; }

    // Panel and clearing.
    void InitializeTheUI();
    void AddToGeneratedList(BlockMovementController& block);
    void SetBlocksParent(engine::Transform& t);
    void RemoveAllBlocksFromGrid();
    const std::vector<engine::Handle<BlockMovementController>>& GeneratedBlocks() const { return _generatedBlocks; }

    int leftOffset = 0, rightOffset = 0, topOffset = 0, bottomOffset = 0;
    engine::Handle<engine::Button> deleteButton;
    int leftBound = 0, rightBound = 0, topBound = 0, bottomBound = 0;
    engine::Handle<engine::Transform> itemsPanel;
    engine::Handle<engine::Object> itemTemplate;
    std::vector<BlockData> blocksData;
    /// The distance between the panel's items, top to bottom, centred on the panel.
    float itemSpacing = 2;
    engine::EventList<> onPointerDownEvent, onPointerUpEvent, onDropEvent, onInCorrectPlacementEvent, onDragEvent;
    engine::Handle<engine::Transform> blocksGroup;

    // The screen's world edges as they were at creation.
    float _screenLeft = 0, _screenRight = 0, _screenBottom = 0, _screenTop = 0;

protected:
    void Awake() override;

private:
    static engine::Handle<HayStackGridHandler> instance_;

    void NewTable();

    std::vector<std::vector<engine::Handle<engine::Transform>>> _gridElements;
    bool hasStack_ = false;  // no list until the first pick-up
    std::vector<engine::Handle<BlockMovementController>> stackBlocks;
    std::set<std::uint64_t> visited_;  // by Id()
    std::vector<engine::Handle<BlockMovementController>> _generatedBlocks;
};

}  // namespace HayBlocks

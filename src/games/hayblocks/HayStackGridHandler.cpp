/*
 * Keeps a table of which box fills which cell, sized from the camera's view when the component
 * wakes, and a list of the blocks being moved together. World cells are shifted by OffsetXIndex
 * and OffsetYIndex before they index the table. SetUpStackBlocks starts a new list, VisitForStack
 * and AddTheBlockToStack fill it, and the other stack methods act on what it holds.
 * InitializeTheUI builds the panel items that create blocks, while RemoveAllBlocksFromGrid empties
 * table and list and hides the generated blocks.
 */
#include "games/hayblocks/HayStackGridHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "games/hayblocks/BlockMovementController.h"
#include "games/hayblocks/Box.h"
#include "games/hayblocks/CreateDraggable.h"
#include "platform/Log.h"

namespace HayBlocks {

engine::Handle<HayStackGridHandler> HayStackGridHandler::instance_;

void HayStackGridHandler::Describe(engine::Type<HayStackGridHandler>& type) {
    type.Field("leftOffset", &HayStackGridHandler::leftOffset)
        .Field("rightOffset", &HayStackGridHandler::rightOffset)
        .Field("topOffset", &HayStackGridHandler::topOffset)
        .Field("bottomOffset", &HayStackGridHandler::bottomOffset)
        .Field("deleteButton", &HayStackGridHandler::deleteButton)
        .Field("itemsPanel", &HayStackGridHandler::itemsPanel)
        .Field("itemTemplate", &HayStackGridHandler::itemTemplate)
        .Field("blocksData", &HayStackGridHandler::blocksData)
        .Field("itemSpacing", &HayStackGridHandler::itemSpacing)
        .Field("onPointerDownEvent", &HayStackGridHandler::onPointerDownEvent)
        .Field("onPointerUpEvent", &HayStackGridHandler::onPointerUpEvent)
        .Field("onDropEvent", &HayStackGridHandler::onDropEvent)
        .Field("onInCorrectPlacementEvent", &HayStackGridHandler::onInCorrectPlacementEvent)
        .Field("onDragEvent", &HayStackGridHandler::onDragEvent)
        .Field("blocksGroup", &HayStackGridHandler::blocksGroup)
        .Operation("InitializeTheUI", &HayStackGridHandler::InitializeTheUI)
        .Operation("RemoveAllBlocksFromGrid", &HayStackGridHandler::RemoveAllBlocksFromGrid);
}

HayStackGridHandler::~HayStackGridHandler() = default;

void HayStackGridHandler::Awake() {
    // The first instance to wake keeps the role; a later one returns before it touches instance_
    // or the delete button.
    if (instance_ && instance_.TryGet() != this) {
        platform::Warning("a second hay grid on {} is removed", GetObject().Path());
        Destroy(*this);
        return;
    }
    instance_ = engine::Handle<HayStackGridHandler>(this);
    InitializeGrid();
    if (deleteButton) {
        // Handlers already attached are dropped first, so they do not run alongside the one added
        // below.
        deleteButton->onClick.RemoveAllListeners();
        const engine::Handle<HayStackGridHandler> self(this);
        deleteButton->onClick.AddListener([self] {
            if (self) self->RemoveAllBlocksFromGrid();
        });
    }
}

void HayStackGridHandler::SetScreenBoundaries() {
    const engine::Camera* camera = engine::Camera::Main();
    // Without a main camera the earlier bounds stay; from their initial zeros NewTable then makes
    // a single cell, 0 + 0 + 1 each way.
    if (!camera) return;
    const glm::vec3 low = camera->ScreenToWorld({0, 0});
    const glm::vec3 high = camera->ScreenToWorld({engine::Screen::Width(), engine::Screen::Height()});
    _screenLeft = low.x;
    _screenBottom = low.y;
    _screenRight = high.x;
    _screenTop = high.y;
    // Each edge drops its fraction towards zero; the right one leaves two units for the panel.
    leftBound = int(std::trunc(_screenLeft)) - leftOffset;
    // With zero offsets, world edges of -8.9 and 8.9 give bounds of -8 and 6. A positive offset
    // narrows the grid on this side but widens it on the other three.
    rightBound = int(std::trunc(_screenRight)) - 2 - rightOffset;
    topBound = int(std::trunc(_screenTop)) + topOffset;
    bottomBound = int(std::trunc(_screenBottom)) - bottomOffset;
}

// The bounds must come first because NewTable takes its size from them. The generated blocks are
// only forgotten here, neither hidden nor destroyed.
void HayStackGridHandler::InitializeGrid() {
    SetScreenBoundaries();
    NewTable();
    _generatedBlocks.clear();
}

void HayStackGridHandler::NewTable() {
    // Both bounds are inclusive, hence the extra one: -8 to 6 makes 6 + 8 + 1 = 15 columns. The
    // floor of zero keeps a negative count from becoming a huge size_t.
    const int columns = std::max(0, rightBound + std::abs(leftBound) + 1);
    const int rows = std::max(0, topBound + std::abs(bottomBound) + 1);
    _gridElements.assign(size_t(columns), std::vector<engine::Handle<engine::Transform>>(size_t(rows)));
}

// Shifts a world column to a table index: with leftBound at -8, x = -8 gives 0 and x = 6 gives 14,
// the last of 15 columns.
int HayStackGridHandler::OffsetXIndex(int x) const { return x + std::abs(leftBound); }
int HayStackGridHandler::OffsetYIndex(int y) const { return y + std::abs(bottomBound); }

// Takes table indices that are already shifted, unlike IsThePositionInGrid, which compares
// unshifted world cells with the bounds.
bool HayStackGridHandler::IsMyPositionInArrayBounds(int x, int y) const {
    return x >= 0 && y >= 0 && x < Columns() && y < Rows();
}

bool HayStackGridHandler::IsThePositionInGrid(int x, int y) const {
    return leftBound <= x && x <= rightBound && bottomBound <= y && y <= topBound;
}

bool HayStackGridHandler::HasTheGridElement(int row, int col) const { return GetTheGridElement(row, col) != nullptr; }

// Here row is the outer index, which runs along x and is limited by Columns(), and col runs along
// y up to Rows().
engine::Transform* HayStackGridHandler::GetTheGridElement(int row, int col) const {
    // Every index is checked, not only the negative ones: a bad one is a free cell rather than a fault.
    if (!IsMyPositionInArrayBounds(row, col)) return nullptr;
    return _gridElements[size_t(row)][size_t(col)].TryGet();
}

// Overwrites whatever the cell held, so a caller that must not displace a box has to ask
// HasTheGridElement first. A box with indices off the table is recorded nowhere.
void HayStackGridHandler::SetTheGridElement(int newRow, int newCol, engine::Transform& box) {
    if (!IsMyPositionInArrayBounds(newRow, newCol)) return;
    _gridElements[size_t(newRow)][size_t(newCol)] = engine::Handle<engine::Transform>(box);
}

void HayStackGridHandler::RemoveTheTracks(int row, int col) {
    if (!IsMyPositionInArrayBounds(row, col)) return;
    _gridElements[size_t(row)][size_t(col)] = {};
}

// Has to run at the start of each pick-up: blocks met or listed in the last one would otherwise
// still count.
void HayStackGridHandler::SetUpStackBlocks() {
    hasStack_ = true;
    stackBlocks.clear();
    visited_.clear();
}

bool HayStackGridHandler::VisitForStack(const BlockMovementController& block) {
    return visited_.insert(block.Id()).second;
}

// Blocks offered before the first SetUpStackBlocks are ignored. The list is searched for
// duplicates and keeps the order of arrival, which SetStackFall relies on.
void HayStackGridHandler::AddTheBlockToStack(BlockMovementController& block) {
    if (!hasStack_) return;
    for (const auto& b : stackBlocks)
        if (b.TryGet() == &block) return;
    stackBlocks.emplace_back(&block);
}

bool HayStackGridHandler::IsTheBoxPresentInTheStack(const engine::Transform& box) const {
    return std::any_of(stackBlocks.begin(), stackBlocks.end(), [&](const auto& b) { return b && b->HasTheBox(box); });
}

// One block without a valid new position rejects the whole stack; an empty stack passes.
bool HayStackGridHandler::IsTheDropIsValid() const {
    for (const auto& b : stackBlocks)
        if (b && !b->IsMyNewPositionIsValidPosition()) return false;
    return true;
}

// Frees the cells named by each box's own myRow and myCol, so it must run while those still hold
// the old place.
void HayStackGridHandler::RemoveAllTracks() {
    for (const auto& b : stackBlocks) {
        if (!b) continue;
        for (const auto& box : b->GetBoxes())
            if (box) RemoveTheTracks(box->myRow, box->myCol);
    }
}

void HayStackGridHandler::RevertTheStackMovement() {
    for (const auto& b : stackBlocks)
        if (b) b->GoBackToInitialPosition();
}

void HayStackGridHandler::SetStackFall() {
    const auto stack = stackBlocks;  // the drops may raise events that start another list
    // The block added last drops first, and each handle is tested again because an earlier drop
    // may have removed its block.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (!*it) continue;
        (*it)->toMoveRelatively = false;
        (*it)->DropInToTheGrid();
    }
}

void HayStackGridHandler::SnapAllTheBlocks() {
    for (const auto& b : stackBlocks) {
        if (!b) continue;
        engine::Transform& t = b->GetTransform();
        glm::vec3 p = t.Position();
        p.x = SnapToColumn(p.x);
        // Floor goes down for negatives too: 2.7 becomes 2 and -1.2 becomes -2.
        p.y = std::floor(p.y);
        t.SetPosition(p);
    }
}

void HayStackGridHandler::InitializeTheUI() {
    if (!itemsPanel || !itemTemplate) {
        platform::Error("Add the prefabs first to Initialize");
        return;
    }
    if (blocksData.empty()) {
        platform::Error("Add the blocks prefabs to blocksDataContainer first to Initialize");
        return;
    }
    auto* panelTween = itemsPanel->GetObject().GetComponent<engine::TweenAnimation>();
    // Stops the listeners of an earlier call from piling up, but also drops any that others have
    // added to this tween.
    if (panelTween) panelTween->onComplete.RemoveAllListeners();
    // Centres the column on the panel: three items at spacing 2 start at (3 - 1) * 2 / 2 = 2 and
    // sit at 2, 0 and -2.
    const float top = (float(blocksData.size()) - 1) * itemSpacing / 2;
    for (size_t i = 0; i < blocksData.size(); ++i) {
        engine::Object& item = Instantiate(*itemTemplate, itemsPanel.TryGet());
        item.GetTransform().SetLocalPosition({0, top - float(i) * itemSpacing, 0});
        auto* creator = item.GetComponent<CreateDraggable>();
        if (!creator) {
            platform::Error("CreateDraggable script is not attached to item prefab!");
            continue;
        }
        creator->SetObjectToCreate(blocksData[i].blockTemplate);
        creator->SetImage(blocksData[i].blockSprite);
        auto* itemTween = item.GetComponent<engine::TweenAnimation>();
        if (!itemTween || !panelTween) continue;
        // The index makes the id differ between items, so the listener below plays the animation
        // of its own item once the panel's has completed.
        itemTween->id = "Hay" + std::to_string(i);
        const engine::Handle<engine::TweenAnimation> handle(itemTween);
        const std::string id = itemTween->id;
        panelTween->onComplete.AddListener([handle, id] {
            if (handle) handle->PlayById(id);
        });
    }
}

void HayStackGridHandler::AddToGeneratedList(BlockMovementController& block) { _generatedBlocks.emplace_back(&block); }

void HayStackGridHandler::SetBlocksParent(engine::Transform& t) { t.SetParent(blocksGroup.TryGet(), true); }

void HayStackGridHandler::RemoveAllBlocksFromGrid() {
    NewTable();
    // The emptied list counts as started, so AddTheBlockToStack accepts blocks from here on.
    hasStack_ = true;
    stackBlocks.clear();
    visited_.clear();
    // The blocks are deactivated, not destroyed, and stay in _generatedBlocks until InitializeGrid
    // clears it.
    for (const auto& b : _generatedBlocks)
        if (b) b->GetObject().SetActive(false);
}

}  // namespace HayBlocks

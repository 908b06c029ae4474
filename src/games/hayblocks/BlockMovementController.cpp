/*
 * Takes a block through pick-up, following, fall and landing, with the grid handler as the shared
 * record of which box holds which cell. `UpdateStackPositions` gathers the blocks above and makes
 * each follow the one it rests on. `DropInToTheGrid` starts the fall, `FallRoutine` steps down
 * until `CheckValid` fails, and `Land` settles the block on whole cells and registers it. In cell
 * indexes `row` runs along x and `col` along y, so the cell above is `col + 1`.
 */
#include "games/hayblocks/BlockMovementController.h"

#include <cmath>

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "games/hayblocks/Box.h"
#include "games/hayblocks/HayStackGridHandler.h"

namespace HayBlocks {

namespace {

HayStackGridHandler* Grid() { return HayStackGridHandler::Instance(); }

// Rounds down below zero too: -0.5 gives -1, where a plain cast to int would give 0 and so the
// wrong cell.
int Floor(float v) { return int(std::floor(v)); }
int Ceil(float v) { return int(std::ceil(v)); }

}  // namespace

void BlockMovementController::Describe(engine::Type<BlockMovementController>& type) {
    type.Field("boxesParent", &BlockMovementController::boxesParent)
        .Field("fallSpeed", &BlockMovementController::fallSpeed)
        .Field("boxes", &BlockMovementController::boxes)
        .Field("mySprite", &BlockMovementController::mySprite)
        .Field("dustParticles", &BlockMovementController::dustParticles)
        .Field("onBlockTapped", &BlockMovementController::onBlockTapped)
        .Field("onBlockDragged", &BlockMovementController::onBlockDragged)
        .Field("onBlockPlaced", &BlockMovementController::onBlockPlaced)
        .Operation("PlayDust", &BlockMovementController::PlayDust);
}

void BlockMovementController::Awake() {
    InitScale = GetTransform().LossyScale();
    // Boxes already listed are kept; the children are searched only when the list is empty.
    if (boxes.empty() && boxesParent) {
        engine::Transform& parent = boxesParent->GetTransform();
        for (int i = 0; i < parent.ChildCount(); ++i)
            if (auto* box = parent.Child(i).GetObject().GetComponent<Box>()) boxes.emplace_back(box);
    }
}

void BlockMovementController::UpdateStackPositions() {
    HayStackGridHandler* grid = Grid();
    if (!grid) return;
    initialPosition = GetTransform().Position();
    // A block may rest on this one through two boxes, or sit in the mouth of a C-shaped one and so be both above
    // and below it: each block is met once per pick-up.
    grid->VisitForStack(*this);
    for (const auto& box : boxes) {
        // A box with index -1 holds no cell, so nothing can be found resting on it.
        if (!box || box->myRow < 0) continue;
        const int row = box->myRow, col = box->myCol + 1;
        if (!grid->IsMyPositionInArrayBounds(row, col)) continue;
        engine::Transform* above = grid->GetTheGridElement(row, col);
        // In an upright part of the shape the cell above belongs to this same block, which does
        // not rest on itself.
        if (!above || HasTheBox(*above)) continue;
        auto* other = above->GetObject().GetComponentInParent<BlockMovementController>();
        if (!other || other == this || !grid->VisitForStack(*other)) continue;
        // The offset is taken to the block directly below, before anything moves, so a tall stack
        // follows as a chain, each block keeping its distance to the next.
        other->offset = other->GetTransform().Position() - GetTransform().Position();
        other->_relativeObj = engine::Handle<engine::Transform>(GetTransform());
        other->toMoveRelatively = true;
        other->UpdateStackPositions();
        // `toMoveRelatively` must be true by now, or the routine would end at its first test.
        other->StartFollowing();
    }
    // Added after the recursion, so the upper blocks come first and the picked-up one last. `Land`
    // and `RegisterBlock` rely on that order to act once for a whole stack.
    grid->AddTheBlockToStack(*this);
    UpdateSortingLayer();
}

void BlockMovementController::StartFollowing() { StartRoutine(FollowRoutine()); }

// Runs until `RegisterBlock` or `GoBackToInitialPosition` clears the flag. If the block below is
// gone, this one stays where it is.
engine::Routine BlockMovementController::FollowRoutine() {
    while (toMoveRelatively) {
        if (_relativeObj) GetTransform().SetPosition(_relativeObj->Position() + offset);
        co_await engine::NextFrame();
    }
}

void BlockMovementController::DropInToTheGrid() {
    // Set before the routine starts, since the fall loops only while it is true; it also makes
    // `IsBusy` refuse a finger.
    IsMovable = true;
    StartRoutine(FallRoutine());
    if (HayStackGridHandler* grid = Grid()) grid->onDropEvent.Raise();
}

engine::Routine BlockMovementController::FallRoutine() {
    multiplier_ = 1;
    while (IsMovable) {
        float step = Time().deltaTime * fallSpeed * multiplier_;
        // Grows once a frame: at `fallSpeed` 5 and a frame of 0.02 seconds the steps are 0.1,
        // 0.11, 0.12 and so on.
        multiplier_ += kMultiplierGrowth;
        // A long step is taken in pieces, each tested, so the block stops at the first row it meets.
        while (IsMovable && step > 0) {
            // A step of 1.2 is taken as 0.5, 0.5 and 0.2. `Land` clears `IsMovable`, which drops
            // the rest of the step and ends both loops.
            const float piece = std::min(step, kMaxFallStep);
            step -= piece;
            GetTransform().SetPosition(GetTransform().Position() - glm::vec3(0, piece, 0));
            if (!CheckValid()) Land();
        }
        if (IsMovable) co_await engine::NextFrame();
    }
}

void BlockMovementController::Land() {
    IsMovable = false;
    engine::Transform& t = GetTransform();
    glm::vec3 p = t.Position();
    // The last piece went too far, and rounding y up undoes it: a block stopped at 2.9 by a held
    // cell 2 goes back to 3.
    p = {std::floor(p.x), std::ceil(p.y), 0};
    t.SetPosition(p);
    // The row above where it stopped is free as a rule; should a box still meet a held cell or the floor, the block
    // goes up row by row until every box is free and inside the grid.
    if (HayStackGridHandler* grid = Grid()) {
        for (int tries = 0; tries <= grid->Rows() && !IsValidDropPosition(); ++tries) {
            bool belowTop = true;
            // A box already at `topBound` would leave the grid with one more step, so the climb
            // ends there even if the place is still not valid.
            for (const auto& box : boxes)
                if (box && Ceil(box->GetTransform().Position().y) >= grid->topBound) belowTop = false;
            if (!belowTop) break;
            p.y += 1;
            t.SetPosition(p);
        }
    }
    // The cells are filled before `onBlockPlaced`, so its listeners find the block registered.
    RegisterBlock();
    HayStackGridHandler* grid = Grid();
    if (!grid || !grid->HasStack()) return;
    const auto& stack = grid->StackBlocks();
    // The last block of the stack is the one picked up, so a stack makes one puff of dust, while
    // `onBlockPlaced` is raised for each of its blocks.
    if (stack.empty() || stack.back().TryGet() == this) PlayDust();
    onBlockPlaced.Raise();
}

// False tells the fall to stop. Without a grid it is false as well, so the block lands at once
// instead of falling for ever. The top is not tested, so a block may come in from above.
bool BlockMovementController::CheckValid() const {
    HayStackGridHandler* grid = Grid();
    if (!grid) return false;
    for (const auto& box : boxes) {
        if (!box) continue;
        const glm::vec3 p = box->GetTransform().Position();
        if (p.x > float(grid->rightBound) || p.x < float(grid->leftBound) || p.y < float(grid->bottomBound))
            return false;
        // Both coordinates are floored, to test the cell the box is sinking into: at y 2.9 that is
        // cell 2. A held cell counts whoever holds it, so the block must have given up its own
        // before it falls.
        if (IsStacked(grid->OffsetXIndex(Floor(p.x)), grid->OffsetYIndex(Floor(p.y)))) return false;
    }
    return true;
}

void BlockMovementController::RegisterBlock() {
    HayStackGridHandler* grid = Grid();
    if (grid) {
        for (const auto& box : boxes) {
            if (!box) continue;
            const glm::vec3 p = box->GetTransform().Position();
            const int row = grid->OffsetXIndex(Floor(p.x)), col = grid->OffsetYIndex(Floor(p.y));
            // The link is kept both ways: the grid finds the box by cell, and the box knows its
            // cell for the next pick-up.
            grid->SetTheGridElement(row, col, box->GetTransform());
            box->SetIndexes(row, col);
        }
    }
    _relativeObj = {};
    // Ends `FollowRoutine`, which would otherwise go on placing the landed block beside the one
    // below.
    toMoveRelatively = false;
    if (grid && grid->HasStack()) {
        const auto& stack = grid->StackBlocks();
        // Raised by the stack's last block only, and in addition to the raise at the start of a
        // fall.
        if (stack.empty() || stack.back().TryGet() == this) grid->onDropEvent.Raise();
    }
    ResetSortingLayer();
}

void BlockMovementController::GoBackToInitialPosition() {
    GetTransform().SetPosition(initialPosition);
    // Following must end here, or the next frame would place the block by its neighbour again.
    toMoveRelatively = false;
}

void BlockMovementController::UpdateStack() {
    if (HayStackGridHandler* grid = Grid()) grid->SetStackFall();
}

void BlockMovementController::UpdateSortingLayer() {
    if (mySprite) mySprite->order += 1;
}

void BlockMovementController::ResetSortingLayer() {
    if (mySprite) mySprite->order = 0;
}

void BlockMovementController::PlayDust() {
    if (dustParticles) dustParticles->Play();
}

bool BlockMovementController::HasTheBox(const engine::Transform& box) const {
    for (const auto& b : boxes)
        if (b && &b->GetTransform() == &box) return true;
    return false;
}

bool BlockMovementController::IsStacked(int row, int col) const {
    HayStackGridHandler* grid = Grid();
    return grid && grid->HasTheGridElement(row, col);
}

bool BlockMovementController::IsMyBoxInGrid() const { return BoxesInBounds(); }

// The floored x and ceiled y match where `Land` puts a block: a box at 2.7, 3.2 is tested as
// column 2, height 4. `IsValidDropPosition` calls this directly, so overriding `IsMyBoxInGrid`
// does not change it.
bool BlockMovementController::BoxesInBounds() const {
    HayStackGridHandler* grid = Grid();
    if (!grid) return false;
    for (const auto& box : boxes) {
        if (!box) continue;
        const glm::vec3 p = box->GetTransform().Position();
        const int x = Floor(p.x), y = Ceil(p.y);
        if (x < grid->leftBound || x > grid->rightBound || y < grid->bottomBound || y > grid->topBound) return false;
    }
    return true;
}

bool BlockMovementController::IsMyNewPositionIsValidPosition() const {
    if (!IsMyBoxInGrid()) return false;
    HayStackGridHandler* grid = Grid();
    for (const auto& box : boxes) {
        if (!box) continue;
        const glm::vec3 p = box->GetTransform().Position();
        engine::Transform* held =
            grid->GetTheGridElement(grid->OffsetXIndex(Floor(p.x)), grid->OffsetYIndex(Floor(p.y)));
        // Cells held by this block or by others in the carried stack count as free, since those
        // move along with it.
        if (held && !HasTheBox(*held) && !grid->IsTheBoxPresentInTheStack(*held)) return false;
    }
    return true;
}

// Stricter than `IsMyNewPositionIsValidPosition`: any held cell refuses, even the block's own. It
// therefore suits a block that holds no cells, such as a new one or one just landing.
bool BlockMovementController::IsValidDropPosition() const {
    if (!BoxesInBounds()) return false;
    HayStackGridHandler* grid = Grid();
    for (const auto& box : boxes) {
        if (!box) continue;
        const glm::vec3 p = box->GetTransform().Position();
        if (IsStacked(grid->OffsetXIndex(Floor(p.x)), grid->OffsetYIndex(Ceil(p.y)))) return false;
    }
    return true;
}

// Null clears the link. This alone does not start the following, which also needs
// `toMoveRelatively` and the routine.
void BlockMovementController::SetRelativeObj(engine::Transform* t) {
    _relativeObj = t ? engine::Handle<engine::Transform>(*t) : engine::Handle<engine::Transform>();
}

}  // namespace HayBlocks

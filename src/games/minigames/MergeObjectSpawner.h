#pragma once
// The merging game's board: a grid of cells across the screen, one piece for each level, and the finished dish.

#include <set>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace MiniGames {

class MergeObject;

/// Lays three rows of cells a quarter of the screen's height apart over the screen's width, puts one piece for each
/// level in random cells (the first four at the current level, the rest at random levels 1 to 5), and shows the top
/// level's picture on each finished-dish point. A cell holds one piece; the board's collections are the scene's.
class MergeObjectSpawner : public engine::Component {
public:
    static void Describe(engine::Type<MergeObjectSpawner>& type);

    static constexpr int kRows = 3, kFirstAtCurrentLevel = 4, kLeastRandomLevel = 1, kMostRandomLevel = 5;

    /// Every piece and the level it was last set up at, in creation order.
    static std::vector<std::pair<engine::Handle<MergeObject>, int>> MergeObjectsDictionary;
    static std::set<int> PossibleLevels;
    static std::vector<engine::Handle<engine::Transform>> SpawnPoints;
    static std::vector<engine::Handle<engine::Transform>> SpawnPointsInUse;
    static engine::EventList<> OnSpawnComplete;

    /// A random free cell, now in use (and the piece's old cell free again, when a piece is given).
    static engine::Transform& GetRandomParent(engine::Transform* piece);
    /// The free cell nearest the piece, the earlier on a tie, now in use in place of its old one.
    static engine::Transform& GetNearestParent(engine::Transform& piece);
    /// The level a piece placed again takes: a level of one other piece when all the others differ, else one up to
    /// the current level.
    static int GetRandomLevel(const MergeObject& piece);
    static void UpdateDictionary(engine::Handle<engine::Object> piece, int level);
    /// A random point within `radius` of a cell's middle.
    static glm::vec2 RandomInCell(float radius);

    int GetMaxLevel() const;
    const std::vector<engine::Handle<engine::Transform>>& LastObjectsSpawnPoints() const {
        return _lastObjectsSpawnPoints;
    }

    engine::Handle<MergeObject> _mergeObject;
    engine::Handle<engine::Transform> _spawnPointsHolder;
    std::vector<engine::Handle<engine::Transform>> _lastObjectsSpawnPoints;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static void MarkInUse(engine::Transform* piece, engine::Transform& cell);
    static std::vector<engine::Transform*> FreeCells();
};

}  // namespace MiniGames

/*
 * Lays out a grid of cells over the screen, fills it with pieces and answers their requests for a
 * cell or a level. The cells, the cells in use and the listed pieces are static, so a piece
 * reaches them without a spawner reference, and they serve one board at a time. SpawnPointsInUse
 * decides what is free: GetRandomParent and GetNearestParent both choose from FreeCells and book
 * through MarkInUse, and the caller does the parenting afterwards.
 */
#include "games/minigames/MergeObjectSpawner.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/scene/Random.h"
#include "games/minigames/MergeObject.h"
#include "games/minigames/MergingGameManager.h"
#include "utilities/ScreenBoundsManager.h"

namespace MiniGames {

std::vector<std::pair<engine::Handle<MergeObject>, int>> MergeObjectSpawner::MergeObjectsDictionary;
std::set<int> MergeObjectSpawner::PossibleLevels;
std::vector<engine::Handle<engine::Transform>> MergeObjectSpawner::SpawnPoints;
std::vector<engine::Handle<engine::Transform>> MergeObjectSpawner::SpawnPointsInUse;
engine::EventList<> MergeObjectSpawner::OnSpawnComplete;

void MergeObjectSpawner::Describe(engine::Type<MergeObjectSpawner>& type) {
    type.Field("_mergeObject", &MergeObjectSpawner::_mergeObject)
        .Field("_spawnPointsHolder", &MergeObjectSpawner::_spawnPointsHolder)
        .Field("_lastObjectsSpawnPoints", &MergeObjectSpawner::_lastObjectsSpawnPoints);
}

glm::vec2 MergeObjectSpawner::RandomInCell(float radius) {
    auto& random = engine::Random::Instance();
    // The square root spreads points evenly over the disc; without it they would crowd the centre.
    // With radius 0.5, a value of 0.25 gives a distance of 0.25: a quarter of the points fall
    // within half the radius.
    const float angle = random.Range(0.f, 6.2831853f), r = radius * std::sqrt(random.Value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

int MergeObjectSpawner::GetMaxLevel() const { return _mergeObject ? _mergeObject->GetTransform().ChildCount() - 1 : 0; }

void MergeObjectSpawner::Start() {
    OnDestroy();  // a board of an earlier game that went without its clearing leaves nothing here
    using utilities::ScreenBoundsManager;
    const float o = ScreenBoundsManager::CameraOrthographicSize(), h = 2 * o, w = ScreenBoundsManager::GetScreenWidth(),
                cell = h / 4;
    // With o 5 and width 18, cell is 2.5 and n is ceil(7.2) - 1 = 7, so six columns stand 18/7
    // apart, clear of both edges. When n is below 2 the loop makes no cells, which also keeps the
    // division by n from meeting zero.
    const int n = int(std::ceil(w / cell)) - 1;
    engine::Transform* holder = _spawnPointsHolder ? _spawnPointsHolder.TryGet() : &GetTransform();
    for (int i = 1; i <= n - 1; ++i)
        for (int j = 1; j <= kRows; ++j) {
            engine::Object& point = CreateObject(fmt::format("SpawnPoint {}:{}", i, j), holder);
            point.GetTransform().SetPosition({-w / 2 + float(i) * w / float(n), -o + float(j) * cell - 1, 0});
            SpawnPoints.emplace_back(point.GetTransform());
        }
    if (_mergeObject) {
        auto& random = engine::Random::Instance();
        const int pieces = _mergeObject->GetTransform().ChildCount();
        // The free-cell test ends the loop early on a small board, since GetRandomParent throws
        // when nothing is free.
        for (int i = 0; i < pieces && !FreeCells().empty(); ++i) {
            engine::Transform& cell = GetRandomParent(nullptr);
            engine::Object& made = Instantiate(_mergeObject->GetObject(), &cell);
            made.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
            auto* piece = made.GetComponent<MergeObject>();
            if (!piece) continue;
            const int level = i < kFirstAtCurrentLevel ? MergingGameManager::CurrentLevel
                                                       : random.Range(kLeastRandomLevel, kMostRandomLevel + 1);
            // Listed before SetupObject raises OnSetup, so a listener that calls UpdateDictionary
            // finds the entry.
            MergeObjectsDictionary.emplace_back(engine::Handle<MergeObject>(piece), level);
            piece->SetupObject(level);
        }
        const engine::Transform& top = _mergeObject->GetTransform().Child(pieces - 1);
        for (const auto& point : _lastObjectsSpawnPoints) {
            if (!point) continue;
            engine::Object& dish = Instantiate(top.GetObject(), point.TryGet());
            dish.GetTransform().SetLocalPosition({0, 0, 0});
            dish.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
            dish.SetActive(true);
        }
    }
    OnSpawnComplete.Raise();
}

void MergeObjectSpawner::OnDestroy() {
    MergeObjectsDictionary.clear();
    PossibleLevels.clear();
    SpawnPoints.clear();
    SpawnPointsInUse.clear();
}

std::vector<engine::Transform*> MergeObjectSpawner::FreeCells() {
    std::vector<engine::Transform*> free;
    for (const auto& cell : SpawnPoints) {
        if (!cell) continue;
        const bool used = std::any_of(SpawnPointsInUse.begin(), SpawnPointsInUse.end(),
                                      [&](const auto& u) { return u.TryGet() == cell.TryGet(); });
        if (!used) free.push_back(cell.TryGet());
    }
    return free;
}

void MergeObjectSpawner::MarkInUse(engine::Transform* piece, engine::Transform& cell) {
    if (piece && piece->Parent()) {
        const engine::Transform* old = &piece->Parent()->GetTransform();
        // The piece's present parent is taken as its old cell, so this must run before
        // reparenting; otherwise the old cell would stay taken. Handles to destroyed cells are
        // dropped too.
        std::erase_if(SpawnPointsInUse, [old](const auto& u) { return !u || u.TryGet() == old; });
    }
    SpawnPointsInUse.emplace_back(cell);
}

engine::Transform& MergeObjectSpawner::GetRandomParent(engine::Transform* piece) {
    const auto free = FreeCells();
    if (free.empty()) throw std::logic_error("the merging board has no free cell");
    engine::Transform& cell = *engine::Random::Instance().Element(free);
    MarkInUse(piece, cell);
    return cell;
}

engine::Transform& MergeObjectSpawner::GetNearestParent(engine::Transform& piece) {
    // The cell the piece is leaving is still in use here, so it is not among the choices.
    const auto free = FreeCells();
    if (free.empty()) throw std::logic_error("the merging board has no free cell");
    const glm::vec2 at(piece.Position());
    engine::Transform* best = free.front();
    for (engine::Transform* cell : free)
        if (glm::distance(glm::vec2(cell->Position()), at) < glm::distance(glm::vec2(best->Position()), at))
            best = cell;
    MarkInUse(&piece, *best);
    return *best;
}

// Two other pieces on one level mean a match is already on the board, so the new level may be
// anything from 0 to CurrentLevel. When the others all differ, say 1, 2 and 4, one of those levels
// is returned instead, which makes a pair. With no other pieces the open range applies as well.
int MergeObjectSpawner::GetRandomLevel(const MergeObject& piece) {
    PossibleLevels.clear();
    bool repeated = false;
    for (const auto& [other, level] : MergeObjectsDictionary) {
        if (!other || other.TryGet() == &piece) continue;
        // A piece growing in a merge counts at the level it grows to.
        const int counted = other->CountedLevel();
        if (!PossibleLevels.insert(counted).second) {
            repeated = true;
            break;
        }
    }
    auto& random = engine::Random::Instance();
    if (repeated || PossibleLevels.empty()) return random.Range(0, MergingGameManager::CurrentLevel + 1);
    return random.Element(std::vector<int>(PossibleLevels.begin(), PossibleLevels.end()));
}

void MergeObjectSpawner::UpdateDictionary(engine::Handle<engine::Object> piece, int level) {
    // Changes existing entries only; a piece that is not listed is not added.
    for (auto& [p, l] : MergeObjectsDictionary)
        if (p && piece && &p->GetObject() == piece.TryGet()) l = level;
}

}  // namespace MiniGames

#pragma once
// Rows of obstacles, boosts, skid patches and collectables across the three lanes ahead of the player, a destination
// when one is due, and the finish line after the last box.

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/runner/Obstacles.h"

namespace PizzaRunner {

/// A kind of road object and the templates of that kind.
struct TypesOfObstacles {
    static void Describe(engine::Type<TypesOfObstacles>& type) {
        type.Field("ObstacleType", &TypesOfObstacles::ObstacleType)
            .Field("ObstacleList", &TypesOfObstacles::ObstacleList);
    }
    ObstacleProperty ObstacleType = ObstacleProperty::None;
    std::vector<engine::Handle<engine::Object>> ObstacleList;
};

/// Runs ahead of the player placing one row at a time, until it is 800 units ahead.
class ObstacleSpawner : public engine::Component {
public:
    static void Describe(engine::Type<ObstacleSpawner>& type);

    inline static engine::Handle<ObstacleSpawner> Instance;

    void SpawnFinish();
    void RestartObstacleSpawning();
    bool CanSpawnObstacles(bool value);
    void SpawnRow();

    std::vector<TypesOfObstacles> obstacle;
    std::vector<engine::Handle<engine::Transform>> XPos;
    float distanceToSpawn = 60;
    engine::Handle<engine::Object> DestinationTemplate;
    engine::Handle<engine::Object> finishLine;
    bool ShouldSpawn = false;
    int numOfCollectable = 0;
    int selectLane = 0;
    std::vector<engine::Handle<engine::Transform>> AvailableXpos;
    std::vector<TypesOfObstacles> listToSpawn;
    bool _canSpawnObstacles = true;
    glm::vec3 _startPosition{0};

    static constexpr float kAhead = 800;
    static constexpr float kGapSpread = 50;
    static constexpr int kMostInColumn = 7;
    static constexpr float kColumnStep = 10;
    /// Where the finish line waits between runs: behind the start, where the scooter never drives.
    static constexpr float kParkedZ = -200;

protected:
    void Start() override;
    void Update() override;

private:
    void ChooseRow();
    void PlaceOne();
    void PlaceColumn(const engine::Object& prefab, glm::vec3 at);
};

}  // namespace PizzaRunner

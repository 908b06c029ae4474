#pragma once
// Blows bubbles of random kinds at random spawn points, one after another at random delays, and clears away those
// that drift out of the play area without being popped.

#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace PoppingSortingGame {

class BubbleSpawner : public engine::Component {
public:
    static void Describe(engine::Type<BubbleSpawner>& type);

    /// Starts a chain of bubbles; each call starts one more.
    void SpawnBubbles();
    /// Every chain ends at its current wait, without a further bubble.
    void StopSpawning() { _isSpawning = false; }
    bool IsSpawning() const { return _isSpawning; }
    /// Whether a world point lies in the play area (everywhere when it has no size).
    bool InPlayArea(glm::vec3 point) const;

    std::vector<engine::Handle<engine::Object>> _bubbles;
    engine::Handle<engine::Transform> _bubbleParent;
    float _minSpawnDelay = 1, _maxSpawnDelay = 2;
    std::vector<glm::vec3> _spawnPositions;
    /// The box, in world space, that drifting bubbles stay in; one that leaves it is gone.
    glm::vec3 _playAreaCenter{0}, _playAreaSize{0};

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Spawning();

    bool _isSpawning = false;
};

}  // namespace PoppingSortingGame

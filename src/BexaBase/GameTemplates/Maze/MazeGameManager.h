#pragma once
// The game around one maze: it picks the maze, grows it in, passes its events on and ends it, with a sparkle or by
// carrying an object along the right path.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/data/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Maze {

class MazeGenerator;
class MazeTile;

/// A maze given as a template is made under the manager; one already in the scene is used where it stands.
class MazeGameManager : public engine::Component {
public:
    using TileRef = engine::Handle<MazeTile>;
    static constexpr float kGrowDelaySeconds = 0.33f;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kIndicatorDelaySeconds = 0.5f;

    static void Describe(engine::Type<MazeGameManager>& type);

    void OnGameInit();
    void OnGameComplete(TileRef tile);
    MazeGenerator* Generator() const { return _mazeGenerator.TryGet(); }
    engine::Transform* MazeTransform() const { return _mazeTransform.TryGet(); }
    engine::Object* MovingObject() const { return movingObject_.TryGet(); }

    int _mazeIndex = 0;
    std::vector<engine::Handle<engine::Object>> _mazeObjects;
    engine::Handle<engine::Object> _startObject, _endObject;
    engine::Handle<engine::ParticleSystem> _sparkleParticle;
    Quibbo::Modules::AudioHandler::Clip _gameOverSound;
    engine::Handle<engine::Transform> _indicator;
    bool _moveObjectOnMaze = false;
    engine::Handle<engine::Object> _objectToMoveTemplate;
    float _moveStartDelay = 0;
    float _moveSpeed = 1;
    bool _rotateObject = false;
    engine::EventList<> _onMovementStart, _onMovementEnd;
    engine::EventList<TileRef> OnPointerDown, OnPointerUp, OnMazeStart, OnMazeComplete, OnCorrectTileEnter,
        OnIncorrectTileEnter;
    engine::EventList<TileRef, TileRef> OnTileChanged;

protected:
    void Awake() override;
    void Start() override { StartRoutine(Begin()); }

private:
    engine::Routine Begin();
    engine::Routine MoveObjectOnMaze();
    /// The object itself when it lives in a scene, else a new copy under the manager.
    engine::Object* Place(const engine::Handle<engine::Object>& object);
    static void Turn(engine::Transform& object, glm::vec3 from, glm::vec3 to);

    engine::Handle<engine::Transform> _mazeTransform;
    glm::vec3 _initialScale{1};
    engine::Handle<MazeGenerator> _mazeGenerator;
    glm::vec3 _endObjectPosition{0};
    engine::Handle<engine::Object> movingObject_;
};

}  // namespace BexaBase::GameTemplates::Maze

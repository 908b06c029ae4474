#pragma once
// Three strips of one picture in three slots: a strip dragged to another slot pushes those in between one slot back.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::SlidePuzzle {

/// Solved when the first strip stands left of the middle and the last right of it; then the whole picture shows.
class SlidePuzzleManager : public engine::Component {
public:
    static constexpr float kMoveSeconds = 0.3333f;
    static constexpr float kPunchSeconds = 0.6666f;
    static constexpr float kFinalImageDelaySeconds = 0.3333f;
    static constexpr float kEndDelaySeconds = 1;

    static void Describe(engine::Type<SlidePuzzleManager>& type);

    /// Bound to each strip's press, with the strip's index.
    void Draggable_OnPointerDown(int draggableIndex);
    /// Bound to each slot's accepted drop, with the slot's index.
    void Container_OnHandle(int containerIndex);
    /// The strip nearest to a slot's position.
    engine::Transform* GetNearestDraggable(int containerIndex) const;
    bool IsGameOver() const;
    void SetupSprites();
    bool IsSolved() const { return solved_; }

    std::shared_ptr<const engine::Sprite> _sprite;
    std::vector<engine::Handle<engine::Transform>> _draggables, _containers;
    engine::Handle<engine::SpriteRenderer> _shadow;
    engine::Handle<engine::Object> _finalImage, _sparkleEffect;
    std::vector<glm::vec3> _positions{{-3.39f, 0, 0}, {0, 0, 0}, {3.39f, 0, 0}};

private:
    int NearestPosition(glm::vec3 p) const;
    void SetDraggable(bool on);
    void OnMoveEnd();

    int _draggableIndex = 0, _startContainerIndex = 0, _endContainerIndex = 0;
    bool solved_ = false;
};

}  // namespace BexaBase::GameTemplates::SlidePuzzle

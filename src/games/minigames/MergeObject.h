#pragma once
// A piece of the merging game: it shows one level of its food, and dropped on a piece of the same level the two merge.

#include <string>

#include <glm/glm.hpp>

#include "BexaBase/GameTemplates/Utilities/RestrictMovement.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace MiniGames {

/// Each child of the piece but the last (its interaction collider) is one level's picture; the piece's drag tag is
/// its level. A drop on a piece of the same level merges the two at their midpoint: the dropped one goes to a free
/// cell with a new level and the other grows to the next. A drop on another level slides back; a drop on nothing
/// stays, in the nearest free cell. Both pieces of a merge stay out of reach of the finger until set up again.
class MergeObject : public engine::Component {
public:
    static void Describe(engine::Type<MergeObject>& type);

    static constexpr float kMergeSeconds = 0.2f, kCellRadius = 0.5f, kGrowScale = 1.2f;
    static constexpr int kDragOrder = 100, kRestOrder = 99;

    static engine::EventList<engine::Handle<engine::Object>, int> OnSetup;
    static engine::EventList<int> OnCorrectMatch;
    static engine::EventList<> OnIncorrectMatch;
    static engine::EventList<glm::vec3> OnMergeComplete;
    static engine::EventList<> OnLastMatch;

    void SetupObject(int level);
    bool IsAtLastLevel() const;
    int Level() const { return _objectLevel; }
    /// The level the piece counts at for a new piece's choice: the one it is growing to while it merges.
    int CountedLevel() const { return merging_ && growing_ ? _objectLevel + 1 : _objectLevel; }
    bool Merging() const { return merging_; }
    /// Pops into its cell: a random place near it, growing from nothing.
    void PopIn();

    engine::Handle<BexaBase::GameTemplates::Utilities::RestrictMovement> _restrictMovement;
    engine::Handle<BexaBase::GameUtils::Draggable> _draggable;
    engine::Handle<BexaBase::GameUtils::SpriteRendererGroup> _spriteRendererGroup;
    glm::vec3 _initialDragPosition{0};
    std::string _initialSortingLayer;
    glm::vec3 _midpointPosition{0};
    int _objectLevel = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void PointerDown();
    void PointerUp();
    void MergeWith(MergeObject& other);
    void MeetAndThen(glm::vec3 partner, bool raiseEvents, std::function<void()> then);
    void Replace();
    void Grow();

    bool merging_ = false, growing_ = false;
};

}  // namespace MiniGames

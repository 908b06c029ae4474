#pragma once
// Reports enter, stay and exit of the containers a tool hovers.

#include <vector>

#include "BexaBase/GameUtils/Entity.h"
#include "BexaBase/GameUtils/HoverAction.h"
#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/EventList.h"

namespace BexaBase::GameUtils {

/// Reports enter, stay and exit of the containers the tool hovers, with the container as argument.
class TriggerHoverAction : public HoverAction {
public:
    static void Describe(engine::Type<TriggerHoverAction>& type);

    void OnPointerDown(Draggable&) override {}
    void OnDrag(Draggable& draggable, Container& container) override;
    void OnPointerUp(Draggable& draggable, Container* container) override;

    bool AutoResetPosition = false;
    engine::EventList<engine::Handle<Entity>> OnEnterEvent, OnStayEvent, OnExitEvent;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Handle<Draggable> draggable_;
    engine::Handle<engine::physics2d::Collider2D> selfCollider_;
    std::vector<engine::Handle<Container>> entities_;
};

}  // namespace BexaBase::GameUtils

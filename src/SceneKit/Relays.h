#pragma once
// Relays that turn pointer and contact events into callbacks and event lists for a scene's own wiring.

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

/// Tells its listener which object was clicked; the click can be switched off with the collider.
class ClickHandler : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<ClickHandler>& type) {
        type.Operation("EnableClick", &ClickHandler::EnableClick)
            .Operation("DisableClick", &ClickHandler::DisableClick);
    }
    void EnableClick();
    void DisableClick();
    void OnPointerClick(engine::PointerEvent& e) override;

    std::function<void(engine::Object&)> OnClick;
    engine::Handle<engine::physics2d::Collider2D> _collider2D;

protected:
    void Awake() override;
};

/// Tells its listeners when a drag starts, moves and ends, with the pressed object and the finger's point.
class DragDropHandler : public engine::Component, public engine::DragHandler {
public:
    using Callback = std::function<void(engine::Object&, glm::vec3)>;
    static void Describe(engine::Type<DragDropHandler>&) {}
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;

    Callback OnStart, OnDragUpdate, OnComplete;

private:
    static void Call(const Callback& callback, const engine::PointerEvent& e);
};

/// Marks an object that takes touches.
class TouchHandler : public engine::Component {
public:
    static void Describe(engine::Type<TouchHandler>&) {}
};

/// An event list a button or animation event can raise by name.
class GameEvent : public engine::Component {
public:
    static void Describe(engine::Type<GameEvent>& type) {
        type.Field("Event", &GameEvent::Event).Operation("InvokeGameEvent", &GameEvent::InvokeGameEvent);
    }
    void InvokeGameEvent() { Event.Raise(); }
    engine::EventList<> Event;
};

/// Raises its contact events only for other triggers of the same tag, while both are enabled.
class RigidBodyTriggers : public engine::Component, public engine::physics2d::ContactHandler2D {
public:
    using Collider = engine::Handle<engine::physics2d::Collider2D>;
    static void Describe(engine::Type<RigidBodyTriggers>& type) {
        type.Field("_tagToCompare", &RigidBodyTriggers::_tagToCompare)
            .Field("OnContactEnter", &RigidBodyTriggers::OnContactEnter)
            .Field("OnContactStay", &RigidBodyTriggers::OnContactStay)
            .Field("OnContactExit", &RigidBodyTriggers::OnContactExit)
            .Field("isEnabled", &RigidBodyTriggers::isEnabled)
            .Operation("SetEnabled", &RigidBodyTriggers::SetTriggersEnabled)
            .Operation("UpdateTagToCompare", &RigidBodyTriggers::UpdateTagToCompare)
            .Operation("RandomizeTagToCompare", &RigidBodyTriggers::RandomizeTagToCompare);
    }

    static constexpr int kRandomTagLength = 15;
    static constexpr const char* kTagAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 abcdefghijklmnopqrstuvwxyz";

    /// Named apart from Component::SetEnabled: this switch is the relay's own, the component keeps running.
    void SetTriggersEnabled(bool enabled) { isEnabled = enabled; }
    void UpdateTagToCompare(std::string tag) { _tagToCompare = std::move(tag); }
    /// A tag no other trigger has: random letters, then the game time.
    void RandomizeTagToCompare();

    void OnTriggerEnter2D(engine::physics2d::Collider2D& other) override;
    void OnTriggerStay2D(engine::physics2d::Collider2D& other) override;
    void OnTriggerExit2D(engine::physics2d::Collider2D& other) override;

    std::string _tagToCompare;
    engine::EventList<Collider> OnContactEnter, OnContactStay, OnContactExit;
    bool isEnabled = true;

private:
    bool Matches(engine::physics2d::Collider2D& other) const;
};

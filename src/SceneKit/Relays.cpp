/*
 * Passes pointer and contact events on to wired listeners. Click and drag handlers call plain
 * callbacks and skip one that is unset. Trigger contacts must first pass Matches, which needs an
 * enabled relay with an equal tag on both objects, and then go out as collider handles through the
 * event lists.
 */
#include "SceneKit/Relays.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/scene/Random.h"
#include "engine/scene/World.h"

// ClickHandler --------------------------------------------------------------------------------------------------------
void ClickHandler::Awake() { _collider2D = GetObject().GetComponent<engine::physics2d::Collider2D>(); }
// Switches the whole collider, not just clicks, and relies on Awake having found one.
void ClickHandler::EnableClick() { _collider2D->SetEnabled(true); }
void ClickHandler::DisableClick() { _collider2D->SetEnabled(false); }
void ClickHandler::OnPointerClick(engine::PointerEvent&) {
    if (OnClick) OnClick(GetObject());
}

// DragDropHandler -----------------------------------------------------------------------------------------------------
void DragDropHandler::Call(const Callback& callback, const engine::PointerEvent& e) {
    // An event without a pressed object is dropped, since the callback takes the object by
    // reference.
    if (callback && e.pressed) callback(*e.pressed, {e.position.x, e.position.y, 0});
}
void DragDropHandler::OnBeginDrag(engine::PointerEvent& e) { Call(OnStart, e); }
void DragDropHandler::OnDrag(engine::PointerEvent& e) { Call(OnDragUpdate, e); }
void DragDropHandler::OnEndDrag(engine::PointerEvent& e) { Call(OnComplete, e); }

// RigidBodyTriggers ---------------------------------------------------------------------------------------------------
void RigidBodyTriggers::RandomizeTagToCompare() {
    const std::string_view alphabet(kTagAlphabet);
    auto& random = engine::Random::Instance();
    std::string tag;
    // Relies on the integer Range excluding its upper bound: the alphabet has 63 characters, so
    // valid indexes run from 0 to 62.
    for (int i = 0; i < kRandomTagLength; ++i) tag += alphabet[size_t(random.Range(0, int(alphabet.size())))];
    _tagToCompare = tag + "_" + fmt::format("{}", Time().time);
}

bool RigidBodyTriggers::Matches(engine::physics2d::Collider2D& other) const {
    if (!isEnabled) return false;
    // The other object may carry several relays; one that is enabled and has the same tag is
    // enough.
    for (auto* peer : other.GetObject().GetComponents<RigidBodyTriggers>())
        if (peer->isEnabled && peer->_tagToCompare == _tagToCompare) return true;
    return false;
}

void RigidBodyTriggers::OnTriggerEnter2D(engine::physics2d::Collider2D& other) {
    if (Matches(other)) OnContactEnter.Raise(Collider(other));
}
void RigidBodyTriggers::OnTriggerStay2D(engine::physics2d::Collider2D& other) {
    if (Matches(other)) OnContactStay.Raise(Collider(other));
}
void RigidBodyTriggers::OnTriggerExit2D(engine::physics2d::Collider2D& other) {
    if (Matches(other)) OnContactExit.Raise(Collider(other));
}

/*
 * Counts the time without touch and, when it reaches the limit, has the hand drag from the next
 * unplaced piece to the target. Update drives the timer and calls Show, which asks NextPiece for
 * the start and passes a drag step to the hand.
 */
#include "BexaBase/GameUtils/IdleDragHint.h"

#include "BexaBase/GameUtils/Draggable.h"
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameUtils {

void IdleDragHint::Describe(engine::Type<IdleDragHint>& type) {
    type.Field("hand", &IdleDragHint::hand)
        .Field("pieces", &IdleDragHint::pieces)
        .Field("target", &IdleDragHint::target)
        .Field("waitSeconds", &IdleDragHint::waitSeconds)
        .Field("duration", &IdleDragHint::duration)
        .Operation("Show", &IdleDragHint::Show);
}

Draggable* IdleDragHint::NextPiece() const {
    if (!target) return nullptr;
    auto wanted = [&](engine::Object& o) -> Draggable* {
        auto* piece = o.GetComponent<Draggable>();
        if (!piece || !o.ActiveInHierarchy() || !piece->isDraggable || piece->tagToCompare != target->tagToCompare)
            return nullptr;
        return piece;
    };
    for (const auto& listed : pieces) {
        if (!listed) continue;
        engine::Object& o = listed->GetObject();
        if (o.GetComponent<Draggable>()) {
            if (auto* piece = wanted(o)) return piece;
            // An object with its own Draggable stands for itself, so when it does not qualify its
            // children are not searched.
            continue;
        }
        for (engine::Object* child : listed->ChildObjects())
            if (auto* piece = wanted(*child)) return piece;
    }
    return nullptr;
}

void IdleDragHint::Show() {
    // Reset even when nothing can be shown, so the next search comes after another full wait, not
    // on the next frame.
    idle_ = 0;
    Draggable* piece = hand ? NextPiece() : nullptr;
    if (!piece) return;
    HandAnimation drag;
    drag.handTutorialType = HandTutorialType::Drag;
    drag.fromPositionTransform = engine::Handle<engine::Transform>(&piece->GetTransform());
    // A piece was found, which NextPiece allows only with a live target.
    drag.toPositionTransform = engine::Handle<engine::Transform>(&target->GetTransform());
    drag.duration = duration;
    hand->PlayTutorial(drag);
}

void IdleDragHint::Update() {
    // A visible hand holds the timer at zero, so the wait starts once it is hidden.
    if (engine::Input::Instance().AnyTouch() || (hand && hand->Showing())) {
        idle_ = 0;
        return;
    }
    idle_ += Time().deltaTime;
    if (idle_ >= waitSeconds) Show();
}

}  // namespace BexaBase::GameUtils

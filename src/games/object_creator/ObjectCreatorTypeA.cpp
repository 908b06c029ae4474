/*
 * Builds a model by having copies of its parts dragged onto the originals. Initialize makes a
 * hidden copy of each part and ties its drag events to this creator, and ShowNextParts reveals
 * them a panelful at a time. A wrong drop sends the copy back to where it was picked up; a right
 * one moves it onto the original, which then shows its real look as the copy is destroyed. Turning
 * the model is off from the press until the copy has returned or been placed.
 */
#include "games/object_creator/ObjectCreatorTypeA.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "games/interact3d/DragDropHandler.h"
#include "games/object_creator/InputHandler.h"

namespace ObjectCreator {

using BexaCore3d::DragDropHandler;

void ObjectCreatorTypeA::Describe(engine::Type<ObjectCreatorTypeA>& type) {
    type.Field("_partInfos", &ObjectCreatorTypeA::_partInfos)
        .Field("_spawnPositions", &ObjectCreatorTypeA::_spawnPositions)
        .Field("OnGameComplete", &ObjectCreatorTypeA::OnGameComplete)
        .Operation("Initialize", &ObjectCreatorTypeA::Initialize)
        .Operation("ShowNextParts", &ObjectCreatorTypeA::ShowNextParts);
}

namespace {

// Child 0 is the look for a part not yet placed and child 1 the real one; a child that does not
// exist is skipped.
void ShowLook(engine::Object& part, bool real) {
    engine::Transform& t = part.GetTransform();
    if (t.ChildCount() > 0) t.Child(0).GetObject().SetActive(!real);
    if (t.ChildCount() > 1) t.Child(1).GetObject().SetActive(real);
}

}  // namespace

void ObjectCreatorTypeA::Initialize() {
    // Checked before any copy is made, since the place below is found modulo the number of places.
    if (_spawnPositions.empty()) throw std::invalid_argument(GetObject().Name() + ": no places in the panel");
    for (size_t i = 0; i < _partInfos.size(); ++i) {
        const PartInfo& info = _partInfos[i];
        engine::Object& copy = Instantiate(*info.Part, &GetTransform());
        // Places repeat: with three, the fourth part gets the first place again and stays hidden
        // until its batch comes up.
        copy.GetTransform().SetLocalPosition(_spawnPositions[size_t(_spawnIndex) % _spawnPositions.size()]);
        ++_spawnIndex;
        copy.GetTransform().SetLocalScale(info.ScaleInPanel);

        DragDropHandler& drag = *copy.GetComponent<DragDropHandler>();
        // The copy aims at the original's handler and is no target itself, so other copies cannot
        // be dropped on it.
        drag.DropTarget = info.Part->GetComponent<DragDropHandler>();
        drag.SetIsDropTarget(false);
        drag.IsDraggable = true;
        pickedUpAt_[copy.Id()] = glm::vec3(0);

        // The listeners hold handles and an index, so an event that comes after the creator or the
        // copy is gone does nothing.
        engine::Handle<ObjectCreatorTypeA> self(this);
        engine::Handle<engine::Object> held(&copy);
        drag.PointerDownEvent.AddListener([self, held, i] {
            if (self && held) self->Pressed(*held, i);
        });
        drag.IncorrectEvent.AddListener([self, held, i] {
            if (self && held) self->DroppedWrong(*held, i);
        });
        drag.CorrectEvent.AddListener([self, held, i] {
            if (self && held) self->DroppedRight(*held, i);
        });

        // Hidden copies are listed as well, so they turn with the model and appear at the same
        // angle as those already out.
        ActivePartsList.emplace_back(&copy.GetTransform());
        _allParts.emplace_back(&copy);
        copy.SetActive(false);
    }
    ShowNextParts();
}

void ObjectCreatorTypeA::ShowNextParts() {
    for (size_t shown = 0; shown < _spawnPositions.size() && !_allParts.empty(); ++shown) {
        engine::Handle<engine::Object> next = _allParts.front();
        _allParts.pop_front();
        if (!next) continue;
        ShowLook(*next, true);
        next->SetActive(true);
        engine::Handle<engine::Transform> t(&next->GetTransform());
        // The panel size must be read before the scale is zeroed, as it is what the copy grows
        // back to.
        const glm::vec3 size = t->LocalScale();
        t->SetLocalScale(glm::vec3(0));
        tween::Scale(t, size, kSeconds);
    }
}

void ObjectCreatorTypeA::Pressed(engine::Object& copy, size_t info) {
    InputHandler::RotateObject = false;
    // Noted at each press, as the place a wrong drop returns to.
    pickedUpAt_[copy.Id()] = copy.GetTransform().Position();
    // The size it has on the model, so it is seen to fit as it is carried there.
    tween::Scale(engine::Handle<engine::Transform>(&copy.GetTransform()), _partInfos[info].ScaleInScene, kSeconds);
}

void ObjectCreatorTypeA::DroppedWrong(engine::Object& copy, size_t info) {
    DragDropHandler& drag = *copy.GetComponent<DragDropHandler>();
    // Dragging stays off until the copy is home; a press on the way would note a point in mid-air
    // as its place.
    drag.IsDraggable = false;
    engine::Handle<engine::Transform> t(&copy.GetTransform());
    engine::Handle<DragDropHandler> again(&drag);
    tween::Move(t, pickedUpAt_[copy.Id()], kSeconds);
    tween::Scale(t, _partInfos[info].ScaleInPanel, kSeconds).OnComplete([again] {
        InputHandler::RotateObject = true;
        if (again) again->IsDraggable = true;
    });
}

void ObjectCreatorTypeA::DroppedRight(engine::Object& copy, size_t info) {
    copy.GetComponent<DragDropHandler>()->IsDraggable = false;
    const engine::Transform& place = _partInfos[info].Part->GetTransform();
    engine::Handle<engine::Transform> t(&copy.GetTransform());
    engine::Handle<ObjectCreatorTypeA> self(this);
    engine::Handle<engine::Object> held(&copy);
    tween::Move(t, place.Position(), kSeconds);
    // The move and the turn take the same time, so the end of the turn stands for both.
    tween::Rotate(t, place.Euler(), kSeconds, tween::RotateMode::Shortest).OnComplete([self, held, info] {
        if (self && held) self->Placed(*held, info);
    });
}

void ObjectCreatorTypeA::Placed(engine::Object& copy, size_t info) {
    InputHandler::RotateObject = true;
    ShowLook(*_partInfos[info].Part, true);
    // The copy leaves the list before it is destroyed, so InputHandler no longer turns it.
    std::erase_if(ActivePartsList,
                  [&copy](const engine::Handle<engine::Transform>& t) { return !t || &t->GetObject() == &copy; });
    pickedUpAt_.erase(copy.Id());
    Destroy(copy);
    ++_partsPlaced;
    // With three places and seven parts, the third and sixth placed bring the next batch and the
    // seventh completes the game. With six parts, the sixth finds none waiting and completes it
    // instead.
    if (_partsPlaced % int(_spawnPositions.size()) == 0 && !_allParts.empty())
        ShowNextParts();
    else if (_partsPlaced == int(_partInfos.size()))
        OnGameComplete.Raise();
}

}  // namespace ObjectCreator

/*
 * Keeps the shelves stocked with copies of templates, tracking which templates are free by their
 * index in the template list. A refill draws a free index at random, copies that template onto the
 * shelf and lists the copy as in play. Delivery of the copy hands the index back and drops the
 * copy from that list, so the next refill may draw the template again. Awake has to run first, as
 * it fills the free list and sets the limit that RefreshPool tests.
 */
#include "BexaBase/GameTemplates/OrderCompletion/ObjectPoolHandler.h"

#include <algorithm>

#include "BexaBase/GameTemplates/OrderCompletion/OrderObject.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::OrderCompletion {

void ObjectPoolHandler::Describe(engine::Type<ObjectPoolHandler>& type) {
    type.Field("_objectData", &ObjectPoolHandler::_objectData)
        .Field("_shelves", &ObjectPoolHandler::_shelves)
        .Field("OnPoolRefreshed", &ObjectPoolHandler::OnPoolRefreshed)
        .Operation("RefreshPool", &ObjectPoolHandler::RefreshPool);
}

void ObjectPoolHandler::Awake() {
    _maxObjectCount = 0;
    for (const auto& shelf : _shelves) _maxObjectCount += shelf.ShelfLimit;
    _inActiveObjects.clear();
    // Shelves for 3 and 2 articles need 5 templates. With fewer, the free list stays empty and
    // RefreshPool puts nothing out.
    if (int(_objectData.size()) < _maxObjectCount) {
        platform::Error("Not enough objects to display.");
        return;
    }
    for (int i = 0; i < int(_objectData.size()); ++i) _inActiveObjects.push_back(i);
}

void ObjectPoolHandler::RefreshPool() {
    if (int(ObjectsInPlay.size()) >= _maxObjectCount) return;
    if (_inActiveObjects.empty()) {
        platform::Log("No order objects available");
        return;
    }
    for (auto& shelf : _shelves) {
        if (!shelf.ShelfTransform) continue;
        engine::Transform& t = *shelf.ShelfTransform;
        // Only the gap is filled: a shelf with limit 3 and 1 child draws 2. A failed draw ends
        // this shelf's turn, and the next shelf still gets its own.
        while (t.ChildCount() < shelf.ShelfLimit && !_inActiveObjects.empty())
            if (!GetRandomInactiveOrderObject(t)) break;
    }
    OnPoolRefreshed.Raise();
}

void ObjectPoolHandler::Forget(const OrderObject& article) {
    // Handles whose article is already gone are swept out in the same pass.
    std::erase_if(ObjectsInPlay, [&](const engine::Handle<OrderObject>& h) { return !h || h.TryGet() == &article; });
}

OrderObject* ObjectPoolHandler::GetRandomInactiveOrderObject(engine::Transform& shelf) {
    auto& random = engine::Random::Instance();
    const size_t slot = size_t(random.Range(0, int(_inActiveObjects.size())));
    const int index = _inActiveObjects[slot];
    // Taken out before the checks below, so no template is out twice and one that proves unusable
    // is not drawn again.
    _inActiveObjects.erase(_inActiveObjects.begin() + std::ptrdiff_t(slot));
    const auto& source = _objectData[size_t(index)];
    if (!source) return nullptr;
    // The copy sits where its template sits, relative to the shelf.
    const glm::vec3 at = source->GetTransform().LocalPosition();
    const glm::quat turn = source->GetTransform().LocalRotation();
    engine::Object& made = Instantiate(*source, &shelf);
    made.GetTransform().SetLocalPosition(at);
    made.GetTransform().SetLocalRotation(turn);
    auto* article = made.GetComponent<OrderObject>();
    if (!article) {
        platform::Error("The shelf's article '{}' has no OrderObject", made.Name());
        Destroy(made);
        return nullptr;
    }
    engine::Handle<ObjectPoolHandler> self(this);
    engine::Handle<OrderObject> handle(article);
    if (auto& draggable = article->ObjectDraggable) {
        draggable->tagToCompare.clear();
        // The index is captured so that delivery can free the template even when the article
        // itself no longer exists.
        draggable->onCorrectHandledEvent.AddListener([self, handle, index] {
            if (!self) return;
            if (handle) handle->AcceptObject();
            self->_inActiveObjects.push_back(index);
            if (handle) self->Forget(*handle);
        });
    }
    const glm::vec3 scale = article->OverrideObjectScale ? article->ObjectScale : glm::vec3(1);
    // The final scale has to be set before the tween, which starts at 0 and grows to it.
    made.GetTransform().SetLocalScale(scale);
    tween::Scale(engine::Handle<engine::Transform>(&made.GetTransform()), 0.f, kGrowSeconds).From();
    ObjectsInPlay.push_back(handle);
    return article;
}

}  // namespace BexaBase::GameTemplates::OrderCompletion

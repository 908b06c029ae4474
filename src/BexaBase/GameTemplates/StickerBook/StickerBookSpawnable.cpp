/*
 * Turns touches on a strip button into stickers and gives each new sticker its page and sorting
 * order. A drag makes the sticker as it begins and then moves it with the pointer; a press that
 * never became a drag makes it on pointer up. Both leave it in CreatedObject, which the placing
 * checks and the button's parenting and animating methods read afterwards. The pointer handlers
 * change their state before raising their events, so listeners find the new sticker already there.
 */
#include "BexaBase/GameTemplates/StickerBook/StickerBookSpawnable.h"

#include "BexaBase/GameTemplates/StickerBook/StickerBookGameHandler.h"
#include "BexaBase/GameTemplates/StickerBook/StickerController.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::StickerBook {

using GameUtils::Container;

// CreatedObject is not listed, as a drag or a tap fills it in during play.
void CreateTapAndDrag::Describe(engine::Type<CreateTapAndDrag>& type) {
    type.Base<GameUtils::Entity>()
        .Field("objectToCreate", &CreateTapAndDrag::objectToCreate)
        .Field("OnTapEvent", &CreateTapAndDrag::OnTapEvent)
        .Field("OnPointerDownEvent", &CreateTapAndDrag::OnPointerDownEvent)
        .Field("OnDragEvent", &CreateTapAndDrag::OnDragEvent)
        .Field("OnBeginDragEvent", &CreateTapAndDrag::OnBeginDragEvent)
        .Field("OnEndDragEvent", &CreateTapAndDrag::OnEndDragEvent)
        .Field("OnPointerUpEvent", &CreateTapAndDrag::OnPointerUpEvent)
        .Operation("Init", &CreateTapAndDrag::Init)
        .Operation("CheckForCorrectHandleEvent", &CreateTapAndDrag::CheckForCorrectHandleEvent)
        .Operation("CheckAndHandlePlaceEvent", &CreateTapAndDrag::CheckAndHandlePlaceEvent);
}

void CreateTapAndDrag::Awake() {
    Entity::Awake();
    _camera = engine::Handle<engine::Camera>(engine::Camera::Main());
}

// Clearing first lets this run again without listing a container twice. The list is filtered by
// the tag held at this moment, so a later change of tagToCompare needs another call.
void CreateTapAndDrag::Init() {
    _containers.clear();
    for (Container* container : FindComponents<Container>())
        if (container->tagToCompare == tagToCompare) _containers.emplace_back(container);
}

// With no camera at all, the screen position itself is returned with z 0.
glm::vec3 CreateTapAndDrag::PointerWorld(const engine::PointerEvent& e) const {
    engine::Camera* camera = _camera ? _camera.TryGet() : engine::Camera::Main();
    return camera ? camera->ScreenToWorld(e.position) : glm::vec3(e.position, 0);
}

void CreateTapAndDrag::OnPointerDown(engine::PointerEvent&) {
    // A press counts as a tap until OnBeginDrag says otherwise; OnPointerUp reads the result.
    _wasTap = true;
    OnPointerDownEvent.Raise();
}

void CreateTapAndDrag::OnBeginDrag(engine::PointerEvent& e) {
    _isDragging = true;
    _wasTap = false;
    const glm::vec3 p = PointerWorld(e);
    if (objectToCreate) {
        engine::Object& sticker = Instantiate(*objectToCreate);
        sticker.GetTransform().SetPosition(p);
        sticker.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        CreatedObject = engine::Handle<engine::Object>(&sticker);
        // OnDrag adds this offset to each pointer position, so the sticker keeps the distance from
        // the pointer it had at the start.
        _offset = sticker.GetTransform().Position() - p;
    }
    OnBeginDragEvent.Raise();
}

void CreateTapAndDrag::OnDrag(engine::PointerEvent& e) {
    // Moves the sticker only between the start and the end of a drag, and only while it still
    // exists. The event below is raised either way.
    if (!_wasTap && _isDragging && CreatedObject) CreatedObject->GetTransform().SetPosition(PointerWorld(e) + _offset);
    OnDragEvent.Raise();
}

void CreateTapAndDrag::OnEndDrag(engine::PointerEvent&) {
    _isDragging = false;
    OnEndDragEvent.Raise();
}

void CreateTapAndDrag::OnPointerUp(engine::PointerEvent&) {
    if (_wasTap) {
        platform::Log("Tap");
        // The fallback when no listed container is shown: x between -5 and 5, on y 0.
        glm::vec3 at(engine::Random::Instance().Range(-kTapSpread, kTapSpread), 0, 0);
        // Whether a container is shown is tested at the tap, so one hidden since Init is passed
        // over and the next one is tried.
        for (auto& container : _containers)
            if (container && container->GetObject().ActiveInHierarchy()) {
                at = container->GetTransform().Position();
                break;
            }
        if (objectToCreate) {
            engine::Object& sticker = Instantiate(*objectToCreate);
            sticker.GetTransform().SetPosition(at);
            CreatedObject = engine::Handle<engine::Object>(&sticker);
        }
        // Comes after the sticker is made and before OnPointerUpEvent, so tap listeners can work
        // on CreatedObject first.
        OnTapEvent.Raise();
    }
    OnPointerUpEvent.Raise();
}

// A container is found through the parent of the overlapping collider, not on the collider's own
// object. Nothing removes duplicates, so a container with two touching child colliders can be
// listed twice. A lost sticker or one without an Entity gives an empty list, just like a sticker
// over no area.
std::vector<Container*> CreateTapAndDrag::AreasUnderSticker() const {
    std::vector<Container*> out;
    if (!CreatedObject) return out;
    auto* sticker = CreatedObject->GetComponent<GameUtils::Entity>();
    if (!sticker) return out;
    for (auto* collider : sticker->OverlappingInteractionColliders()) {
        engine::Object* parent = collider->GetObject().Parent();
        if (!parent) continue;
        if (auto* container = parent->GetComponent<Container>()) out.push_back(container);
    }
    return out;
}

namespace {
// The Draggable hears of it before the area does; without a Draggable the area is still told.
void Accept(StickerController& sticker, Container& area) {
    engine::Handle<engine::Transform> piece(&sticker.GetTransform());
    if (auto* draggable = sticker.GetDraggable()) draggable->onCorrectHandledEvent.Raise();
    area.onHandleInteraction.Raise(piece);
}
}  // namespace

void CreateTapAndDrag::CheckForCorrectHandleEvent() {
    const auto areas = AreasUnderSticker();
    // Only the first area counts: with areas tagged A then B and a button tagged B, nothing
    // happens. A list that is not empty also proves CreatedObject is valid, which the next line
    // relies on.
    if (areas.empty() || areas.front()->tagToCompare != tagToCompare) return;
    if (auto* sticker = CreatedObject->GetComponent<StickerController>()) Accept(*sticker, *areas.front());
}

// Compares with the sticker's own tag, where CheckForCorrectHandleEvent uses the button's. A
// sticker without a StickerController is left where it is.
void CreateTapAndDrag::CheckAndHandlePlaceEvent() {
    if (!CreatedObject) return;
    auto* sticker = CreatedObject->GetComponent<StickerController>();
    if (!sticker) return;
    // Over its own area, or over the delete area, it stays (or shrinks away) whatever other areas it touches too;
    // it goes only when neither is under it.
    for (Container* area : AreasUnderSticker()) {
        // The first match in the list decides: own area before delete area means accepted, the
        // reverse means shrinking.
        if (area->tagToCompare == sticker->tagToCompare) {
            Accept(*sticker, *area);
            return;
        }
        if (area->tagToCompare == sticker->deleteTag) {
            sticker->RespondToDelete();
            return;
        }
    }
    // Also reached when the list is empty, so a sticker dropped outside every area is destroyed.
    Destroy(*CreatedObject);
}

void StickerBookSpawnable::Describe(engine::Type<StickerBookSpawnable>& type) {
    type.Field("_Image", &StickerBookSpawnable::_Image)
        .Field("_tapAndDrag", &StickerBookSpawnable::_tapAndDrag)
        .Field("_templateSprite", &StickerBookSpawnable::_templateSprite)
        .Operation("SetParent", &StickerBookSpawnable::SetParent)
        .Operation("OnClick", &StickerBookSpawnable::OnClick)
        .Operation("SetAnimatedState", &StickerBookSpawnable::SetAnimatedState)
        .Operation("OnPointerUpSetParent", &StickerBookSpawnable::OnPointerUpSetParent)
        .Operation("OnStartDraggingSticker", &StickerBookSpawnable::OnStartDraggingSticker)
        .Operation("OnEndDraggingSticker", &StickerBookSpawnable::OnEndDraggingSticker);
}

void StickerBookSpawnable::SetTemplateAndSprite(std::shared_ptr<const engine::Sprite> icon,
                                                std::vector<engine::Handle<engine::Object>> backgrounds,
                                                engine::Handle<engine::Object> stickerTemplate) {
    if (_Image) _Image->sprite = std::move(icon);
    if (_tapAndDrag) {
        _tapAndDrag->objectToCreate = stickerTemplate;
        // The tag must be copied before Init, which picks containers by it. A template without a
        // StickerController leaves the earlier tag in place.
        if (stickerTemplate)
            if (auto* controller = stickerTemplate->GetComponent<StickerController>())
                _tapAndDrag->tagToCompare = controller->tagToCompare;
        _tapAndDrag->Init();
    }
    // SetParent searches this list, so it has to be replaced first.
    parents = std::move(backgrounds);
    SetParent();
}

void StickerBookSpawnable::SetParent() {
    // Searches from the back: with pages A and B shown and C hidden, B is taken.
    for (auto it = parents.rbegin(); it != parents.rend(); ++it)
        if (*it && (*it)->ActiveInHierarchy()) {
            parent = engine::Handle<engine::Transform>(&(*it)->GetTransform());
            return;
        }
}

void StickerBookSpawnable::OnClick() {
    // This counter is shared by all buttons and separate from the handler's sorting order: the
    // first click gives 0, the next 1.
    if (_templateSprite) _templateSprite->order = sortingorder++;
    SetAnimatedState();
    if (auto handler = StickerBookGameHandler::Instance()) handler->onStickerPlacedEvent.Raise();
}

// The animator and the sorting group are handled independently, so a sticker may lack either.
// Without a handler the group keeps its order.
void StickerBookSpawnable::SetAnimatedState() {
    if (!_tapAndDrag || !_tapAndDrag->CreatedObject) return;
    engine::Object& sticker = *_tapAndDrag->CreatedObject;
    if (auto* animator = sticker.GetComponentInChildren<engine::Animator>(true)) animator->SetEnabled(true);
    if (auto* group = sticker.GetComponentInChildren<engine::SortingGroup>(true))
        if (auto handler = StickerBookGameHandler::Instance()) group->order = handler->UpdateSortingGroup();
}

// Until this runs, the sticker has not been put on the button's page. If no shown page was ever
// found, its parent is left alone.
void StickerBookSpawnable::OnPointerUpSetParent() {
    if (_tapAndDrag && _tapAndDrag->CreatedObject && parent)
        _tapAndDrag->CreatedObject->GetTransform().SetParent(parent.TryGet());
}

// Sends the strip out for the length of the drag; OnEndDraggingSticker must follow to bring it
// back.
void StickerBookSpawnable::OnStartDraggingSticker() {
    if (auto handler = StickerBookGameHandler::Instance()) handler->CloseScrollView();
}

void StickerBookSpawnable::OnEndDraggingSticker() {
    if (auto handler = StickerBookGameHandler::Instance()) handler->OpenScrollView();
}

}  // namespace BexaBase::GameTemplates::StickerBook

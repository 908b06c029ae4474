/*
 * Runs a puzzle laid out as the children of the split area, pieces and slots by turns. Start gives
 * the two of a pair a common tag, passes the pieces' pointer events on and sets each slot up to
 * seat its piece. OnGameInit then puts the pieces at their starting layouts and pops them in; it
 * walks the list that Start fills, so it has to come after Start. Each finished seating is
 * counted, and the last one leads through Complete to the final image and OnGameOver.
 */
#include "BexaBase/GameTemplates/Jigsaw/JigsawPuzzlePartsManager.h"

#include <fmt/format.h>

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameTemplates::Jigsaw {

using GameUtils::Container;
using GameUtils::Draggable;
using Quibbo::Modules::AudioHandler::AudioHandler;

void JigsawPuzzlePartsManager::Describe(engine::Type<JigsawPuzzlePartsManager>& type) {
    type.Field("_splitArea", &JigsawPuzzlePartsManager::_splitArea)
        .Field("_partsData", &JigsawPuzzlePartsManager::_partsData)
        .Field("_dottedLine", &JigsawPuzzlePartsManager::_dottedLine)
        .Field("_finalImage", &JigsawPuzzlePartsManager::_finalImage)
        .Field("_partsEnterClip", &JigsawPuzzlePartsManager::_partsEnterClip)
        .Field("_spriteToSplit", &JigsawPuzzlePartsManager::_spriteToSplit)
        .Field("_savePath", &JigsawPuzzlePartsManager::_savePath)
        .Field("_sprite", &JigsawPuzzlePartsManager::_sprite)
        .Field("OnPointerDown", &JigsawPuzzlePartsManager::OnPointerDown)
        .Field("OnPointerUp", &JigsawPuzzlePartsManager::OnPointerUp)
        .Field("OnCorrectPlacement", &JigsawPuzzlePartsManager::OnCorrectPlacement)
        .Field("OnIncorrectPlacement", &JigsawPuzzlePartsManager::OnIncorrectPlacement)
        .Field("OnGameOver", &JigsawPuzzlePartsManager::OnGameOver)
        .Operation("OnGameInit", &JigsawPuzzlePartsManager::OnGameInit)
        .Check([](const JigsawPuzzlePartsManager& m) -> std::string {
            if (!m._splitArea) return "the jigsaw needs its split area";
            const auto& children = m._splitArea->GetTransform().ChildObjects();
            // Tested before the roles, since an object's role follows from its index alone. With
            // six children, 0, 2 and 4 must be pieces, 1, 3 and 5 slots, and _partsData needs
            // three entries.
            if (children.size() % 2 != 0) return "the split area's children must come in pairs of piece and slot";
            for (size_t i = 0; i < children.size(); ++i) {
                const bool piece = i % 2 == 0;
                if (piece && !children[i]->GetComponent<Draggable>())
                    return children[i]->Name() + " stands where a piece goes and has no Draggable";
                if (!piece && !children[i]->GetComponent<Container>())
                    return children[i]->Name() + " stands where a slot goes and has no Container";
            }
            // Completion counts placements up to the number of layouts: one per piece, or the game ends early or never.
            if (m._partsData.size() != children.size() / 2) return "_partsData needs one entry for every piece";
            return "";
        });
}

void JigsawPuzzlePartsManager::Start() {
    if (!_splitArea) return;
    const auto children = _splitArea->GetTransform().ChildObjects();
    engine::Handle<JigsawPuzzlePartsManager> self(this);
    for (size_t i = 0; i < children.size(); ++i) {
        if (i % 2 == 0) {
            auto* piece = children[i]->GetComponent<Draggable>();
            if (!piece) continue;
            // A piece is tagged with its own index and its slot with the index before it, so
            // children 0 and 1 share "Part_0" and children 2 and 3 share "Part_2". Inserting a
            // single child would shift the roles of all that follow.
            piece->tagToCompare = fmt::format("Part_{}", i);
            piece->isDraggable = true;
            piece->onPointerDownEvent.AddListener([self] {
                if (self) self->OnPointerDown.Raise();
            });
            piece->onPointerUpEvent.AddListener([self] {
                if (self) self->OnPointerUp.Raise();
            });
            piece->onIncorrectHandledEvent.AddListener([self] {
                if (self) self->OnIncorrectPlacement.Raise();
            });
            // Pieces are added in child order, so entry i is child 2 * i, which is how OnGameInit
            // pairs it with _partsData[i]. A child without a Draggable adds no entry and would
            // move the later pieces onto their neighbours' layouts; the check above demands one on
            // every piece.
            _parts.emplace_back(&piece->GetTransform());
            continue;
        }
        auto* slot = children[i]->GetComponent<Container>();
        if (!slot) continue;
        slot->tagToCompare = fmt::format("Part_{}", i - 1);
        slot->acceptObjects = true;
        // The slot itself becomes the parent, with position and rotation zero and scale 1, so the
        // slots as placed in the scene define the finished picture.
        slot->storageParent = engine::Handle<engine::Transform>(&slot->GetTransform());
        slot->setPositionOnHandle = true;
        slot->useFixedPositions = true;
        slot->fixedPositions = {glm::vec3(0)};
        slot->setSortingLayer = true;
        slot->sortingLayer = "Default";
        slot->animate = true;
        slot->animationType = Container::AnimationType::Linear;
        slot->setRotationOnHandle = true;
        slot->childLocalRotation = glm::vec3(0);
        slot->setScaleOnHandle = true;
        slot->childLocalScale = 1;
        // The piece is locked as soon as the slot handles it, not when its move ends, so it cannot
        // be dragged away on its way in.
        slot->onHandleInteraction.AddListener([](engine::Handle<engine::Transform> placed) {
            if (!placed) return;
            if (auto* d = placed->GetObject().GetComponent<Draggable>()) {
                d->SetIsDraggable(false);
                d->SetColliderActive(false);
            }
        });
        // The listener may run long after Start, so it keeps a handle it can test and not the raw
        // slot pointer.
        engine::Handle<Container> container(slot);
        slot->onHandleTweenCompletion.AddListener([self, container] {
            if (!self) return;
            // Runs when the seating move has finished. The slot is closed before OnPlaced, so by
            // the time the last placement starts the ending, its slot takes nothing more.
            self->OnCorrectPlacement.Raise();
            if (container) {
                container->SetAcceptObjects(false);
                container->SetColliderActive(false);
            }
            self->OnPlaced();
        });
    }
}

void JigsawPuzzlePartsManager::OnPlaced() {
    // Counts up first and then compares: with four layouts the first three placements do nothing
    // more, and the fourth completes the puzzle.
    if (++_counter >= int(_partsData.size())) Complete();
}

void JigsawPuzzlePartsManager::OnGameInit() {
    // Bounded by both lists, so a piece without a layout stays where it is and a surplus layout is
    // ignored.
    for (size_t i = 0; i < _parts.size() && i < _partsData.size(); ++i) {
        const auto& part = _parts[i];
        if (!part) continue;
        const auto& data = _partsData[i];
        part->SetLocalPosition(data.LocalPosition);
        part->SetLocalEuler(data.LocalRotation);
        // Copied so that the tween's callback shares ownership of the clip and has no need of the
        // manager when it runs.
        auto clip = _partsEnterClip;
        // Position and rotation are set at once; only the scale is animated. The delay grows with
        // the index, one kPopInterval for the first piece and three for the third, so the pieces
        // pop in one after another.
        tween::Scale(part, data.LocalScale, kPopSeconds)
            .Ease(tween::OutBack)
            .Delay(kPopInterval * float(i + 1))
            .OnStart([clip] {
                if (clip)
                    if (auto audio = AudioHandler::Instance()) audio->PlaySound(clip);
            });
    }
}

void JigsawPuzzlePartsManager::ShowFinalImage() {
    if (_finalImage) _finalImage->GetObject().SetActive(true);
    if (!_dottedLine) return;
    // Only the renderer is switched off, not the object: the final image may be a child of the
    // dotted line and would vanish with it. For the same reason the loop below passes over the
    // image.
    if (auto* r = _dottedLine->GetObject().GetComponent<engine::SpriteRenderer>()) r->SetEnabled(false);
    for (engine::Object* child : _dottedLine->ChildObjects())
        if (!_finalImage || child != &_finalImage->GetObject()) child->SetActive(false);
}

// Queues the ending in order: a pause, the swap to the final image, a punch on the dotted line and
// then OnGameOver. The steps run later, so each callback tests its handle to the manager first.
void JigsawPuzzlePartsManager::Complete() {
    engine::Handle<JigsawPuzzlePartsManager> self(this);
    auto& sequence = tween::NewSequence(this);
    sequence.AppendInterval(kFinalDelaySeconds);
    sequence.AppendCallback([self] {
        if (self) self->ShowFinalImage();
    });
    // Comes after the swap, so a final image placed under the dotted line is punched along with
    // it. Without a dotted line OnGameOver follows the swap directly.
    if (_dottedLine) sequence.Append(tween::PunchScale(_dottedLine, glm::vec3(0.1f), kPunchSeconds, 1, 0));
    sequence.AppendCallback([self] {
        if (self) self->OnGameOver.Raise();
    });
}

}  // namespace BexaBase::GameTemplates::Jigsaw

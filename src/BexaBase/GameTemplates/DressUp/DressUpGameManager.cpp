/*
 * Runs a dressing game as a fixed chain of steps: hat, top, bottom, shoes. Start moves the stands
 * out of view, and OnGameInit begins the first step. RunStep slides a stand in and has ShowPart
 * create a drop area and a draggable piece. When the piece is accepted, the worn parts appear, the
 * step's event is raised and the stand slides out; only then does the next step begin. After the
 * last one OnGameComplete is raised.
 */
#include "BexaBase/GameTemplates/DressUp/DressUpGameManager.h"

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/SortingLayers.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameTemplates::DressUp {

using GameUtils::Container;
using GameUtils::Draggable;
using Quibbo::Modules::AudioHandler::AudioHandler;

namespace {
/// "At once": the stands leave before the first frame is drawn.
constexpr float kAtOnce = 0.0001f;
}  // namespace

void DressUpGameManager::Describe(engine::Type<DressUpGameManager>& type) {
    type.Field("_hatIcon", &DressUpGameManager::_hatIcon)
        .Field("_hatParts", &DressUpGameManager::_hatParts)
        .Field("_hatPosition", &DressUpGameManager::_hatPosition)
        .Field("_hatDelay", &DressUpGameManager::_hatDelay)
        .Field("_topIcon", &DressUpGameManager::_topIcon)
        .Field("_topParts", &DressUpGameManager::_topParts)
        .Field("_topPosition", &DressUpGameManager::_topPosition)
        .Field("_topDelay", &DressUpGameManager::_topDelay)
        .Field("_bottomIcon", &DressUpGameManager::_bottomIcon)
        .Field("_bottomParts", &DressUpGameManager::_bottomParts)
        .Field("_bottomPosition", &DressUpGameManager::_bottomPosition)
        .Field("_bottomDelay", &DressUpGameManager::_bottomDelay)
        .Field("_shoesIcon", &DressUpGameManager::_shoesIcon)
        .Field("_shoesParts", &DressUpGameManager::_shoesParts)
        .Field("_shoesPosition", &DressUpGameManager::_shoesPosition)
        .Field("_shoesDelay", &DressUpGameManager::_shoesDelay)
        .Field("_particleEffect", &DressUpGameManager::_particleEffect)
        .Field("OnHatPlaced", &DressUpGameManager::OnHatPlaced)
        .Field("OnTopPlaced", &DressUpGameManager::OnTopPlaced)
        .Field("OnBottomPlaced", &DressUpGameManager::OnBottomPlaced)
        .Field("OnShoesPlaced", &DressUpGameManager::OnShoesPlaced)
        .Field("OnGameComplete", &DressUpGameManager::OnGameComplete)
        .Field("_clothStand", &DressUpGameManager::_clothStand)
        .Field("_hanger", &DressUpGameManager::_hanger)
        .Field("_shoeRack", &DressUpGameManager::_shoeRack)
        .Field("_slideDistance", &DressUpGameManager::_slideDistance)
        .Field("_pickSound", &DressUpGameManager::_pickSound)
        .Operation("OnGameInit", &DressUpGameManager::OnGameInit);
}

// Builds the table afresh from the current fields on each call. The order of rows is the order of
// play. Top and Bottom share the hanger and differ in the child they use, 0 and 1, so the hanger
// comes in and leaves twice.
std::vector<DressUpGameManager::Step> DressUpGameManager::Steps() {
    return {{"Hat", _clothStand, 0, false, _hatIcon, _hatParts, _hatPosition, _hatDelay, &OnHatPlaced},
            {"Top", _hanger, 0, true, _topIcon, _topParts, _topPosition, _topDelay, &OnTopPlaced},
            {"Bottom", _hanger, 1, true, _bottomIcon, _bottomParts, _bottomPosition, _bottomDelay, &OnBottomPlaced},
            {"Shoes", _shoeRack, 0, false, _shoesIcon, _shoesParts, _shoesPosition, _shoesDelay, &OnShoesPlaced}};
}

// The shift is relative to the authored place, so a stand must be authored where it should rest in
// view. With x = 1 and a slide distance of 10 it waits at 11, slides in to 1 and leaves to 11
// again.
void DressUpGameManager::Start() {
    // Every stand waits out of view until its step.
    for (auto& [stand, vertical] : {std::pair{_clothStand, false}, {_hanger, true}, {_shoeRack, false}}) {
        if (!stand) continue;
        if (vertical)
            tween::LocalMoveY(stand, stand->LocalPosition().y + _slideDistance, kAtOnce);
        else
            tween::LocalMoveX(stand, stand->LocalPosition().x + _slideDistance, kAtOnce);
    }
}

// The stands must have finished the move begun in Start, because the slide in is measured from
// where a stand is at that moment. A stand still at 1 would head for -9 instead of 1.
void DressUpGameManager::OnGameInit() { RunStep(0); }

void DressUpGameManager::Slide(const Step& step, float by, float delay, bool in, Action then) {
    // Without a stand the follow-up runs at once, so a missing stand doesn't stall the chain.
    if (!step.stand) {
        if (then) then();
        return;
    }
    // The end point is fixed now, before the delay has passed, so the stand shouldn't be moved by
    // anything else while it waits.
    const glm::vec3 at = step.stand->LocalPosition();
    auto& slide = step.vertical ? tween::LocalMoveY(step.stand, at.y + by, kSlideSeconds)
                                : tween::LocalMoveX(step.stand, at.x + by, kSlideSeconds);
    // OutBack runs slightly past the end point and settles on arrival; InBack draws back a little
    // before the stand leaves.
    slide.Delay(delay).Ease(in ? tween::OutBack : tween::InBack);
    if (then) slide.OnComplete(std::move(then));
}

void DressUpGameManager::RunStep(size_t index) {
    const auto steps = Steps();
    // Running past the last row is what ends the game, so a row added to Steps() needs no change
    // here.
    if (index >= steps.size()) {
        OnGameComplete.Raise();
        return;
    }
    const Step step = steps[index];
    // Stays empty if the stand is missing or has too few children. The piece is then created
    // without a parent and the step still runs.
    engine::Handle<engine::Object> holder;
    if (step.stand && step.child < step.stand->ChildCount())
        holder = engine::Handle<engine::Object>(&step.stand->Child(step.child).GetObject());
    // The callbacks below can run long after this call, so they hold a handle and check it instead
    // of relying on a bare this.
    engine::Handle<DressUpGameManager> self(this);
    // The step is captured by value because the table from Steps() is gone once RunStep returns.
    auto onStart = [self, step, holder] {
        if (!self) return;
        if (holder) holder->SetActive(true);
        self->Slide(step, -self->_slideDistance, step.delay, true, {});
    };
    auto onComplete = [self, step, holder, index] {
        if (!self) return;
        // The pointer leads to an event inside this manager, so it may be used only after the
        // check on self.
        step.placed->Raise();
        self->Slide(step, self->_slideDistance, 0, false, [self, holder, index] {
            if (!self) return;
            if (holder) holder->SetActive(false);
            // Called from the end of the slide out, so a shared stand is back at its waiting place
            // before the next step measures it. For the hanger, this also hides the top's child
            // before the bottom's is shown.
            self->RunStep(index + 1);
        });
    };
    ShowPart(step.tag, step.parts, step.position,
             holder ? engine::Handle<engine::Transform>(&holder->GetTransform()) : engine::Handle<engine::Transform>(),
             step.icon, onStart, onComplete);
}

void DressUpGameManager::ShowPart(const std::string& tagToCompare, Parts parts,
                                  engine::Handle<engine::Transform> containerParent,
                                  engine::Handle<engine::Transform> draggableParent,
                                  std::shared_ptr<const engine::Sprite> icon, Action onStart, Action onComplete) {
    engine::Handle<DressUpGameManager> self(this);

    // The drop area sits exactly on the step's position and carries the same tag as the piece made
    // below.
    engine::Object& area = CreateObject(tagToCompare + " Container", containerParent.TryGet());
    area.GetTransform().SetLocalPosition(glm::vec3(0));
    area.AddComponent<engine::physics2d::BoxCollider2D>();
    auto& container = area.AddComponent<Container>();
    container.tagToCompare = tagToCompare;
    engine::Handle<Container> areaHandle(&container);
    // The listener owns its list of parts and the completion callback, since ShowPart has returned
    // long before a piece is dropped.
    container.onHandleInteraction.AddListener([self, areaHandle, parts = std::move(parts),
                                               done = std::move(onComplete)](engine::Handle<engine::Transform> piece) {
        // The dragged piece disappears as the worn parts are switched on, so the garment seems to
        // pass from the hand to the figure.
        if (piece) piece->GetObject().SetActive(false);
        for (auto& part : parts)
            if (part) part->SetActive(true);
        // The one particle effect serves all steps, so it is moved to the current drop area before
        // it plays.
        if (self && self->_particleEffect && areaHandle) {
            self->_particleEffect->GetTransform().SetPosition(areaHandle->GetTransform().Position());
            self->_particleEffect->Play();
        }
        // Comes last, so the parts are already showing when the step's event is raised and the
        // stand starts to leave.
        if (done) done();
    });

    engine::Object& piece = CreateObject(tagToCompare + " Draggable", draggableParent.TryGet());
    piece.GetTransform().SetLocalPosition(glm::vec3(0));
    auto& sprite = piece.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = icon;
    sprite.layer = engine::DrawLayer::Foreground;
    auto& box = piece.AddComponent<engine::physics2d::BoxCollider2D>();
    // Matches the touch area to the picture; without an icon the box keeps its default size.
    if (icon) box.size = icon->Size();
    auto& draggable = piece.AddComponent<Draggable>();
    draggable.tagToCompare = tagToCompare;
    draggable.playIncorrectFeedbackSound = true;
    // The sound is looked up at each press, so a change to _pickSound also reaches pieces that
    // already exist.
    draggable.onPointerDownEvent.AddListener([self] {
        if (!self || !self->_pickSound) return;
        if (auto audio = AudioHandler::Instance()) audio->PlaySound(self->_pickSound);
    });

    // Runs once the area and the piece are complete, so the holder is switched on and the stand
    // set moving with the piece already in place.
    if (onStart) onStart();
}

}  // namespace BexaBase::GameTemplates::DressUp

/*
 * Pairs draggable pieces with slots by their order among the children, then counts placements
 * until the picture is complete. Start gathers both lists, wires the slots to the Counter and
 * sends the pieces aside; OnGameInit slides the pieces in, so it has work to do only once Start
 * has filled the lists. When the Counter reports its target, OnComplete reveals the picture and
 * ends the mini game. GameInitializer is separate authoring data, with a palette and a conversion
 * from world points to texture pixels.
 */
#include "BexaBase/GameTemplates/Jigsaw/JigsawRandomGameManager.h"

#include <cmath>

#include "BexaBase/Core/MiniGame.h"
#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "utilities/ComponentExtensions.h"

namespace BexaBase::GameTemplates::Jigsaw {

using GameUtils::Container;
using GameUtils::Counter;
using GameUtils::Draggable;

void JigsawRandomGameManager::Describe(engine::Type<JigsawRandomGameManager>& type) {
    type.Operation("OnGameInit", &JigsawRandomGameManager::OnGameInit)
        .Check([](const JigsawRandomGameManager& m) -> std::string {
            const auto& o = m.GetObject();
            if (!o.GetComponent<Counter>()) return "the random jigsaw counts its pieces with a Counter on its object";
            // Passing true makes both searches take in inactive children, so a hidden piece still
            // needs a slot.
            if (o.GetComponentsInChildren<Container>(true).size() < o.GetComponentsInChildren<Draggable>(true).size())
                return "every piece needs a slot of its own: fewer slots than pieces";
            return "";
        });
}

// The i-th Container found pairs with the i-th Draggable found, so reordering the children changes
// which outline a piece shows.
void JigsawRandomGameManager::Start() {
    for (auto* slot : GetObject().GetComponentsInChildren<Container>()) slots_.emplace_back(slot);
    for (auto* piece : GetObject().GetComponentsInChildren<Draggable>()) pieces_.emplace_back(piece);
    auto* counter = GetObject().GetComponent<Counter>();
    engine::Handle<Counter> count(counter);
    // The goal is the number of slots, not of pieces, and it is set before a placement can be
    // counted.
    if (counter) counter->targetValue = int(slots_.size());
    for (auto& slot : slots_)
        slot->onHandleInteraction.AddListener([count](engine::Handle<engine::Transform> placed) {
            // A placed piece is locked so that it cannot be dragged out and counted a second time.
            if (placed)
                if (auto* d = placed->GetObject().GetComponent<Draggable>()) d->SetIsDraggable(false);
            if (count) count->IncreaseValueBy(1);
        });
    for (size_t i = 0; i < pieces_.size(); ++i) {
        engine::Handle<engine::Transform> t(&pieces_[i]->GetTransform());
        // The position is read when the delayed call runs, not now, so the y and z the piece has
        // by then are kept and x alone changes.
        utilities::ComponentExtensions::Invoke(
            *this,
            [t] {
                if (!t) return;
                glm::vec3 p = t->LocalPosition();
                p.x = kAsideX;
                t->SetLocalPosition(p);
            },
            kAsideDelaySeconds);
        // A piece with no slot of its own shows no outline.
        if (i >= slots_.size()) continue;
        engine::Handle<engine::SpriteRenderer> outline(slots_[i]->GetObject().GetComponent<engine::SpriteRenderer>());
        if (!outline) continue;
        pieces_[i]->onPointerDownEvent.AddListener([outline] {
            if (outline) outline->SetEnabled(true);
        });
        pieces_[i]->onPointerUpEvent.AddListener([outline] {
            if (outline) outline->SetEnabled(false);
        });
    }
    if (counter) counter->onTargetReached.AddListener([this](int) { OnComplete(); });
}

// Starts are staggered: piece 0 sets off after 1 s and piece 3 after 1 + 3 * 0.2 = 1.6 s, arriving
// at local x 0 at 2.26 s. The first second also leaves time for the move aside that Start delays
// by 0.1 s. OutBack carries a piece a little past its place before it settles.
void JigsawRandomGameManager::OnGameInit() {
    for (size_t i = 0; i < pieces_.size(); ++i)
        if (pieces_[i])
            tween::LocalMoveX(engine::Handle<engine::Transform>(&pieces_[i]->GetTransform()), 0, kSlideSeconds)
                .Ease(tween::OutBack)
                .Delay(kSlideDelaySeconds + kSlideInterval * float(i));
}

void JigsawRandomGameManager::OnComplete() {
    // Full white at full alpha removes the faint tint, and the whole picture then stands in for
    // the pieces hidden below.
    if (auto* picture = GetObject().GetComponent<engine::SpriteRenderer>()) picture->color = glm::vec4(1);
    for (auto& piece : pieces_)
        if (piece) piece->GetObject().SetActive(false);
    if (auto* game = GetObject().GetComponent<MiniGame>()) game->EndGame(kEndDelaySeconds);
}

void GameInitializer::Describe(engine::Type<GameInitializer>& type) {
    type.Field("_useFixedPoints", &GameInitializer::_useFixedPoints)
        .Field("_numOfParts", &GameInitializer::_numOfParts)
        .Field("_pieceSize", &GameInitializer::_pieceSize)
        .Field("_width", &GameInitializer::_width)
        .Field("_height", &GameInitializer::_height)
        .Field("_regionColors", &GameInitializer::_regionColors)
        .Field("_centerPositions", &GameInitializer::_centerPositions)
        .Field("_minPositions", &GameInitializer::_minPositions)
        .Field("_maxPositions", &GameInitializer::_maxPositions)
        .Operation("ResetRegionColors", &GameInitializer::ResetRegionColors);
}

void GameInitializer::ResetRegionColors() {
    static constexpr int kColors[10][3] = {{255, 0, 0},     {0, 255, 0},     {0, 0, 255},     {255, 255, 0},
                                           {143, 161, 255}, {110, 207, 189}, {183, 255, 114}, {200, 101, 255},
                                           {219, 29, 165},  {0, 168, 111}};
    // Clearing first keeps the list at ten entries however often the operation is run.
    _regionColors.clear();
    for (const auto& c : kColors)
        _regionColors.emplace_back(float(c[0]) / 255, float(c[1]) / 255, float(c[2]) / 255, 127.f / 255);
}

// Scales by texture pixels per world unit, then moves the origin to the texture's middle. With
// _width and _height 512 and a picture 4 units wide, the scale is 128, so the point (1, -1)
// becomes pixel (384, 128). The scale comes from the width alone and serves both axes. Without a
// sprite or a positive width it is 0, and any finite point lands on the middle pixel. Points
// beyond the picture are not clamped.
glm::ivec2 GameInitializer::WorldSpaceToTextureSpace(glm::vec3 world) const {
    float width = 0;
    if (auto* r = GetObject().GetComponent<engine::SpriteRenderer>(); r && r->sprite)
        width = r->sprite->Size().x * GetTransform().LossyScale().x;
    const float scale = width > 0 ? float(_width) / width : 0;
    // Halves round to even, as everywhere.
    return {int(std::nearbyint(world.x * scale)) + _width / 2, int(std::nearbyint(world.y * scale)) + _height / 2};
}

}  // namespace BexaBase::GameTemplates::Jigsaw

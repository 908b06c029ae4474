/*
 * Loads sorted pieces from the player's hands into colour-coded carts. Awake builds the carts'
 * sections and the lookup of cart setups, and SetCarts then gives carts their codes and looks.
 * Each added piece goes to the first cart with its code, stacks in that cart's current section,
 * and may fill the section, the cart and finally the train. A full train changes state and raises
 * its event once, until Reset empties everything for another round.
 */
#include "games/farm_sorting/Collector.h"

#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "games/farm_sorting/CollectorStateManager.h"
#include "games/farm_sorting/PlayerHands.h"
#include "games/farm_sorting/SoundEffectsManager.h"
#include "platform/Log.h"

namespace SortingGame {

void Container::setupSections() {
    // Clearing first keeps a repeated setup from doubling the sections. Without a parent the list
    // stays empty, and such a cart takes no pieces.
    _sections.clear();
    engine::Transform* parent = SectionParent.TryGet();
    if (!parent) {
        platform::Error("SectionParent not assgined");
        return;
    }
    for (int i = 0; i < parent->ChildCount(); ++i)
        _sections.push_back({{}, engine::Handle<engine::Transform>(&parent->Child(i))});
}

void Collector::Describe(engine::Type<Collector>& type) {
    type.Field("_containers", &Collector::_containers)
        .Field("_CollectingCooldown", &Collector::_CollectingCooldown)
        .Field("_containerSetup", &Collector::_containerSetup)
        .Field("OnFull", &Collector::OnFull)
        .Field("OnCollectingStart", &Collector::OnCollectingStart);
}

void Collector::Awake() {
    for (const ContainerSetups& setup : _containerSetup) _cartDictionary.emplace(setup.ClassificationCode, setup);
    for (Container& container : _containers) container.setupSections();
}

void Collector::Update() { HandleCollectingCooldown(); }

void Collector::HandleCollectingCooldown() {
    // Counts down until it falls just below zero and then stays there.
    if (_CollectingCooldown >= 0) _CollectingCooldown -= float(Time().deltaTime);
}

void Collector::SetCarts(std::vector<std::string> codes) {
    for (Container& container : _containers) {
        if (codes.empty()) return;
        // Codes are taken from the back: {"a", "b"} gives the first cart "b" and the second "a".
        // The list is this method's own copy, so the caller's stays whole.
        const std::string code = codes.back();
        auto found = _cartDictionary.find(code);
        if (found == _cartDictionary.end()) {
            platform::Log("Color with the Tag:{} not found!", code);
            // An unknown code ends the whole assignment, so this cart and those after it keep
            // their earlier codes.
            return;
        }
        if (engine::Transform* cart = container.Cart.TryGet())
            if (auto* renderer = cart->GetObject().GetComponent<engine::render3d::MeshRenderer3D>()) {
                renderer->model = found->second.Mesh;
                // A setup without materials changes only the mesh and leaves the current materials
                // on.
                if (!found->second.Materials.empty()) renderer->materials = found->second.Materials;
            }
        codes.pop_back();
        container.SetClassificationCode(code);
    }
}

bool Collector::isTrainFull() const {
    for (const Container& container : _containers)
        if (!container.IsFull()) return false;
    return true;
}

void Collector::AddItem(engine::Transform& piece, PlayerHands& hands) { ItemAddRutine(piece, hands); }

void Collector::ItemAddRutine(engine::Transform& piece, PlayerHands& hands) {
    const auto* data = piece.GetObject().GetComponent<ItemObject>();
    if (!data) {
        platform::Log("itemObject Component messing");
        return;
    }
    Container* cart = nullptr;
    for (Container& container : _containers)
        if (container.GetClassificationCode() == data->ColorCode()) {
            cart = &container;
            break;
        }
    if (!cart) {
        platform::Log("Cotanier not Set ");
        return;
    }
    // This also guards the section lookup below: once a cart is full, its section index is one
    // past the last section.
    if (cart->IsFull() || cart->GetSections().empty()) return;

    if (SoundEffectsManager* sounds = SoundEffectsManager::Instance()) sounds->PlayAudioOnceForce("ItemIntoCart");
    const engine::Handle<engine::Transform> moving(&piece);
    if (engine::Transform* body = cart->Cart.TryGet())
        tween::LocalMove(moving, body->LocalPosition() + glm::vec3(0, kAboveCart, 0), kLoadSeconds);
    Sections& section = cart->GetSections()[size_t(cart->GetSectionIndex())];
    // Parented before the stacking tweens, so their targets are measured from the section's point.
    piece.SetParent(&section.Point.Get(), true);
    // The height uses the count before this piece is added: at a distance of 0.2, the first lands
    // at 0 and the fourth at 0.6.
    tween::LocalMove(moving, {0, data->CartStackingDistance() * float(section.CollectedItems.size()), 0}, kLoadSeconds);
    tween::LocalRotate(moving, glm::vec3(0), kLoadSeconds);
    section.CollectedItems.push_back(moving);
    // With a limit of 4 and two sections, the fourth piece moves the index to 1 and the eighth
    // moves it to 2, which marks the cart full.
    if (int(section.CollectedItems.size()) >= cart->StackingLimit) {
        cart->SetSectionIndex(cart->GetSectionIndex() + 1);
        if (cart->GetSectionIndex() >= int(cart->GetSections().size())) cart->SetFull(true);
    }

    hands.UpdateStackPoint(*data);
    hands.PopTop();
    _loadedItems.push_back(moving);

    // `_invoke` latches the announcement, so it is made once per round; Reset releases it.
    if (isTrainFull() && !_invoke) {
        if (auto* states = GetObject().GetComponent<CollectorStateManager>()) states->SwitchState(states->LeaveState());
        OnFull.Raise();
        platform::Log("trainFull");
        _invoke = true;
    }
    if (engine::Transform* body = cart->Cart.TryGet())
        if (auto* bounce = body->GetObject().GetComponent<engine::TweenAnimation>()) {
            bounce->SetEnabled(true);
            // Stopped before playing, so pieces arriving in quick succession restart the bounce.
            bounce->Stop();
            bounce->Play();
        }
    // Tested before the cooldown is topped up, so the event marks the start of a run of pieces,
    // not each piece. The top-up stops at the cap, which the last step may overshoot.
    if (_CollectingCooldown <= 0) OnCollectingStart.Raise();
    if (_CollectingCooldown < kCooldownCap) _CollectingCooldown += kCooldownStep;
}

void Collector::ShiftCorns() {
    for (auto& piece : _loadedItems) {
        if (!piece) continue;
        // Pieces are detached and hidden, not destroyed.
        piece->SetParent(nullptr, true);
        piece->GetObject().SetActive(false);
    }
}

void Collector::Reset() {
    // Must come before `_loadedItems` is cleared, since it walks that list to find the pieces.
    ShiftCorns();
    _invoke = false;
    _loadedItems.clear();
    for (Container& container : _containers) {
        // Emptying the sections also brings the next stacking height back to zero.
        for (Sections& section : container.GetSections()) section.CollectedItems.clear();
        container.SetSectionIndex(0);
        container.SetFull(false);
    }
}

}  // namespace SortingGame

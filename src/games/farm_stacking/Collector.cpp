/*
 * Loads pieces from the farmer's hands onto the trailer, section by section, and sends the tractor
 * off when the last is full. AddItem does the loading and feeds a cooldown that Update runs down,
 * which tells a new run of drops from a continuing one. _loadedItems keeps the pieces of all
 * sections until Reset.
 */
#include "games/farm_stacking/Collector.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "games/farm_sorting/CollectorStateManager.h"
#include "games/farm_sorting/Items.h"
#include "games/farm_sorting/PlayerHands.h"
#include "games/farm_sorting/SoundEffectsManager.h"

namespace StackingGame {

void Collector::Describe(engine::Type<Collector>& type) {
    type.Field("Sections", &Collector::Sections)
        .Field("_CollectingCooldown", &Collector::_CollectingCooldown)
        .Field("OnFull", &Collector::OnFull)
        .Field("OnCollectingStart", &Collector::OnCollectingStart)
        .Operation("Reset", &Collector::Reset);
}

void Collector::Update() { HandleCollectingCooldown(); }

void Collector::HandleCollectingCooldown() {
    // Comes to rest just below zero, which AddItem takes as the start of a new run.
    if (_CollectingCooldown >= 0) _CollectingCooldown -= float(Time().deltaTime);
}

void Collector::AddItem(engine::Transform& piece, SortingGame::PlayerHands& hands) {
    if (_sectionIndex >= int(Sections.size())) return;  // full: it is already on its way
    if (_CollectingCooldown <= 0) OnCollectingStart.Raise();
    // Starting from 0, quick drops keep this under 0.4, so a run ends at most about 0.4 s after
    // its last piece.
    if (_CollectingCooldown < kCooldownCap) _CollectingCooldown += kCooldownStep;
    if (auto* sounds = SortingGame::SoundEffectsManager::Instance()) sounds->PlayAudioOnce("CropIntoCart");

    StackingGame::Sections& s = Sections[size_t(_sectionIndex)];
    const auto* data = piece.GetObject().GetComponent<SortingGame::ItemObject>();
    const float d = data ? data->CartStackingDistance() : 0;
    const engine::Handle<engine::Transform> moving(&piece);
    piece.SetParent(s.Point.TryGet(), true);
    // The size is read before the piece is added: with a distance of 0.5, the first three go to 0,
    // 0.5 and 1.
    tween::LocalMove(moving, {0, d * float(s.CollectedItems.size()), 0}, kLoadSeconds);
    tween::LocalRotate(moving, glm::vec3(0), kLoadSeconds);
    s.CollectedItems.push_back(moving);

    // Tested after adding, so even a section with a limit of 0 takes one piece.
    if (int(s.CollectedItems.size()) >= s.StackingLimit) ++_sectionIndex;
    if (_sectionIndex >= int(Sections.size())) {
        if (auto* states = GetObject().GetComponent<SortingGame::CollectorStateManager>())
            states->SwitchState(states->LeaveState());
        OnFull.Raise();
    }
    _loadedItems.push_back(moving);
    if (data) hands.UpdateStackPoint(*data);
}

void Collector::ShiftCorns() {
    for (const auto& piece : _loadedItems) {
        if (!piece) continue;
        // Detached first, or the idle piece would stay a child of the trailer.
        piece->SetParent(nullptr, true);
        piece->GetObject().SetActive(false);
    }
}

void Collector::Reset() {
    // Must come before the clearing, since it walks _loadedItems.
    ShiftCorns();
    _sectionIndex = 0;
    _loadedItems.clear();
    for (auto& s : Sections) s.CollectedItems.clear();
}

}  // namespace StackingGame

/*
 * Runs the slots in order. ShowNextParts clears the row on offer, moves _groupIndex on and spawns
 * a tappable copy for each alternative of the new slot, or raises OnGameComplete once the slots
 * run out. A tap leads to Choose, which switches the objects on the model and leaves the copies
 * standing, so another tap can change the choice.
 */
#include "games/object_creator/ObjectCreatorTypeB.h"

#include "engine/physics3d/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventTrigger.h"

namespace ObjectCreator {

void ObjectCreatorTypeB::Describe(engine::Type<ObjectCreatorTypeB>& type) {
    type.Field("_nextButton", &ObjectCreatorTypeB::_nextButton)
        .Field("_partInfoGroups", &ObjectCreatorTypeB::_partInfoGroups)
        .Field("OnGameComplete", &ObjectCreatorTypeB::OnGameComplete)
        .Operation("Initialize", &ObjectCreatorTypeB::Initialize)
        .Operation("ShowNextParts", &ObjectCreatorTypeB::ShowNextParts);
}

void ObjectCreatorTypeB::ShowNextParts() {
    // The index starts at -1, so the first call has no earlier row to shrink.
    if (_groupIndex >= 0)
        for (const auto& offered : _activeParts) {
            if (!offered) continue;
            // The callback keeps its own handle because _activeParts is cleared long before the
            // tween ends.
            engine::Handle<engine::Object> gone = offered;
            tween::Scale(engine::Handle<engine::Transform>(&offered->GetTransform()), glm::vec3(0), kSeconds)
                .Ease(tween::InBack)
                .OnComplete([gone] {
                    if (gone) gone->SetActive(false);
                });
        }
    _activeParts.clear();
    ++_groupIndex;
    // With three groups, the fourth call brings the index to 3 and ends the game.
    if (size_t(_groupIndex) >= _partInfoGroups.size()) {
        OnGameComplete.Raise();
        return;
    }
    const auto& infos = _partInfoGroups[size_t(_groupIndex)].PartInfos;
    for (size_t i = 0; i < infos.size(); ++i) {
        const PartInfo& info = infos[i];
        engine::Object& copy = Instantiate(*info.Part, &GetTransform());
        engine::Transform& t = copy.GetTransform();
        t.SetLocalPosition(info.Position);
        t.SetLocalEuler(info.Rotation);
        copy.SetActive(true);
        t.SetLocalScale(glm::vec3(0));
        tween::Scale(engine::Handle<engine::Transform>(&t), info.Scale, kSeconds)
            .Ease(tween::OutBack)
            .Delay(_groupIndex == 0 ? 0 : kLaterRowDelay);
        if (auto* box = copy.GetComponent<engine::physics3d::BoxCollider>()) box->SetEnabled(true);
        auto* trigger = copy.GetComponent<engine::EventTrigger>();
        if (!trigger) trigger = &copy.AddComponent<engine::EventTrigger>();
        engine::Handle<ObjectCreatorTypeB> self(this);
        // Copied by value, since _groupIndex will have changed if an old copy is tapped while it
        // shrinks.
        const size_t group = size_t(_groupIndex);
        trigger->Entry(engine::TriggerType::PointerClick).callback.AddListener([self, group, i] {
            if (self) self->Choose(group, i);
        });
        _activeParts.emplace_back(&copy);
    }
}

void ObjectCreatorTypeB::Choose(size_t group, size_t choice) {
    PartInfoGroup& slot = _partInfoGroups[group];
    if (engine::Object* placeholder = slot.PlaceholderPart.TryGet()) placeholder->SetActive(false);
    // All alternatives go off before the chosen one goes on, so a second tap replaces the first
    // choice.
    for (const PartInfo& info : slot.PartInfos)
        if (info.Part) info.Part->SetActive(false);
    slot.PartInfos[choice].Part->SetActive(true);
    if (engine::Object* next = _nextButton.TryGet()) next->SetActive(true);
}

}  // namespace ObjectCreator

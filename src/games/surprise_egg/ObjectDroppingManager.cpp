/*
 * Drops copies of each entry's template onto its place by tweens, one after another within an
 * entry and side by side across entries. Drop schedules everything in a single call, and a routine
 * raises OnComplete after the computed wait.
 */
#include "games/surprise_egg/ObjectDroppingManager.h"

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/tween/Tween.h"

namespace ObjectDropping {

void ObjectDroppingManager::Describe(engine::Type<ObjectDroppingManager>& type) {
    type.Field("_gameData", &ObjectDroppingManager::_gameData)
        .Field("_dropDuration", &ObjectDroppingManager::_dropDuration)
        .Field("OnComplete", &ObjectDroppingManager::OnComplete)
        .Operation("Drop", &ObjectDroppingManager::Drop);
}

void ObjectDroppingManager::Drop() {
    const float half = _dropDuration * 0.5f;
    for (const GameData& entry : _gameData) {
        const engine::Transform& place = entry.DropLocation.Get();
        for (int j = 0; j < entry.Count; ++j) {
            engine::Object& copy = Instantiate(entry.ObjectTemplate.Get(), &GetTransform());
            // Kept as the game has always done it: the copy starts over the place's local position, and falls to
            // its world position taken as the copy's local one.
            copy.GetTransform().SetPosition(place.LocalPosition() + glm::vec3(0, kHeight, 0));
            copy.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
            // The callbacks run long after this loop has moved on, so they capture values; the
            // handle lets the last one check that the copy still exists.
            const engine::Handle<engine::Object> dropped(&copy);
            const auto clip = entry.AudioClip;
            const bool hide = entry.AutoHide;
            tween::LocalMove(engine::Handle<engine::Transform>(&copy.GetTransform()), place.Position(), _dropDuration)
                .Delay(half * float(j))
                .OnStart([clip] {
                    if (!clip) return;
                    if (auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance()) audio->PlaySound(clip);
                })
                .OnComplete([dropped, hide] {
                    if (hide && dropped) dropped->SetActive(false);
                });
        }
        // Entries run in parallel, so the largest count sets the wait: counts of 2 and 5 at a
        // duration of 1 give 2.5 s.
        _waitTime = std::max(_waitTime, half * float(entry.Count));
    }
    StartRoutine(Complete(_waitTime));
}

engine::Routine ObjectDroppingManager::Complete(float wait) {
    co_await engine::Seconds(wait);
    OnComplete.Raise();
}

}  // namespace ObjectDropping

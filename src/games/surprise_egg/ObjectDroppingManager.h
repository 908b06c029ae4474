#pragma once
// Drops copies of objects from high above onto their places, one after another, and says when it is done.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace ObjectDropping {

/// Each `Drop` copies every entry's template `Count` times under the manager, high over the entry's place, and
/// lets them fall in turn half a fall apart, each with its sound. `OnComplete` comes the longest entry's spread of
/// starts after the call (before its last copy lands), and that wait only ever grows from one drop to the next.
class ObjectDroppingManager : public engine::Component {
public:
    /// One kind of object and where its copies land.
    struct GameData {
        static void Describe(engine::Type<GameData>& type) {
            type.Field("DropLocation", &GameData::DropLocation)
                .Field("ObjectTemplate", &GameData::ObjectTemplate)
                .Field("AudioClip", &GameData::AudioClip)
                .Field("Count", &GameData::Count)
                .Field("AutoHide", &GameData::AutoHide);
        }
        engine::Handle<engine::Transform> DropLocation;
        engine::Handle<engine::Object> ObjectTemplate;
        std::shared_ptr<const engine::AudioClip> AudioClip;
        int Count = 1;
        bool AutoHide = false;
    };

    static void Describe(engine::Type<ObjectDroppingManager>& type);
    static constexpr float kHeight = 20;

    void Drop();
    float WaitTime() const { return _waitTime; }

    std::vector<GameData> _gameData;
    float _dropDuration = 1;
    engine::EventList<> OnComplete;

private:
    engine::Routine Complete(float wait);

    float _waitTime = 0;
};

}  // namespace ObjectDropping

#pragma once
// The stacking farm's flow: tractors are sent one after another to the loading place, for ever.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "games/farm_stacking/Collector.h"

namespace StackingGame {

/// `StartGame` sends the first tractor two seconds on; each tractor that starts to leave calls `SpwanCollector` for
/// the next. A tractor is taken only from the pool's idle ones: while every one is still out, the next waits for
/// one to come back rather than taking one that is driving off.
class StackingGameManager : public engine::Component {
public:
    static void Describe(engine::Type<StackingGameManager>& type);
    static constexpr float kSendWait = 2;
    static StackingGameManager* Instance();

    void StartGame();
    void SpwanCollector();
    Collector* GetCurrentCollector() const;

    engine::Handle<engine::Transform> _CollectorSpwanLocation;
    engine::Handle<engine::Transform> _CollectorLoadPoint;
    engine::Handle<engine::Transform> _player;
    engine::EventList<> OnNewCollectorSpwan;
    engine::EventList<> OnGameStart;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CollectorRutine(float t);

    engine::Handle<engine::Transform> _currentCollector;
};

}  // namespace StackingGame

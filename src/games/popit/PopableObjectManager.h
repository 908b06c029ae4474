#pragma once
// The pop-it toy: its sides in the order they are played, turning to the next once every bubble in front is popped.

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"

namespace Popit3D {

class Poppable;

/// One side of the toy: its bubbles (the children of `PoppablesParent`) and the turn to the next side.
struct Sides {
    static void Describe(engine::Type<Sides>& type) {
        type.Field("PoppablesParent", &Sides::PoppablesParent).Field("TweenAnimation", &Sides::TweenAnimation);
    }
    const std::vector<engine::Handle<Poppable>>& GetPoppables() const { return Poppables; }
    void SetPoppables(std::vector<engine::Handle<Poppable>> list) { Poppables = std::move(list); }

    std::vector<engine::Handle<Poppable>> Poppables;
    engine::Handle<engine::Transform> PoppablesParent;
    engine::Handle<engine::TweenAnimation> TweenAnimation;
};

/// On the toy; its bubbles report to it as each pop ends.
class PopableObjectManager : public engine::Component {
public:
    static void Describe(engine::Type<PopableObjectManager>& type);

    /// After a pop ends: the next side turns to the front once every bubble of this one is popped, and after the
    /// last side the completion is raised (again at every later pop that ends).
    void CheackSide();
    engine::Object* GetRandomPoppingVfx() const;
    engine::Object* GetPoppingVfxAt(int index) const;
    void DisableAllPoppings();
    void EnableAllPoppings();
    /// Every bubble back to ready and the toy back to its first side, both over `duration` seconds.
    void Reset(float duration);
    int CurrentSide() const { return _currentSidesIndex; }
    const std::vector<engine::Handle<Poppable>>& AllPoppables() const { return _totalPoppables; }

    std::vector<Sides> _sidesSetup;
    engine::Handle<engine::Transform> _mainObject;
    std::vector<engine::Handle<engine::Object>> _poppingVfxs;
    engine::EventList<> OnAllPoppablePopped;

protected:
    void Awake() override;

private:
    void SetAllPoppings(bool enabled);
    engine::Routine TurnBack(float duration);

    glm::quat _mainObjectDefaultRotations{1, 0, 0, 0};
    int _currentSidesIndex = 0;
    std::vector<engine::Handle<Poppable>> _totalPoppables;
    engine::RoutineHandle turningBack_;
};

}  // namespace Popit3D

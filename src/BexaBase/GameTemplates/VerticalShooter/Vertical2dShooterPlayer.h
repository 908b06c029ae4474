#pragma once
// The ship: dragged along the bottom of the screen, firing volleys upwards while the finger holds it.

#include "BexaBase/GameTemplates/VerticalShooter/BulletData.h"
#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameUtils {
class Draggable;
}
namespace BexaBase::GameTemplates::Utilities {
class RestrictMovement;
}

namespace BexaBase::GameTemplates::VerticalShooter {

/// Takes its `Draggable` (or adds one) and fires while it is pressed, one volley every 1 / `FireRate` seconds, the
/// first at the press. Without a `RestrictMovement` of its own it gets one that keeps it at its height and whole on
/// the screen. With one location a bullet's angle is drawn within the deviation; with more they fan evenly across it.
class Vertical2dShooter_Player : public engine::Component {
public:
    static void Describe(engine::Type<Vertical2dShooter_Player>& type);

    void FireBullets();
    /// Adds the bounds that keep `player` sideways at its height inside the screen, when it has none.
    static void InitializePlayerBounds(Vertical2dShooter_Player& player);
    /// The angle from straight up, in degrees, of bullet `i` of `n` in a volley.
    static float BulletRotation(const BulletData& data, int i, int n);

    bool IsFiring() const { return _isFiring; }
    bool CanFire() const { return _canFire; }

    BulletData CurrentBulletData;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine CoolDown(float seconds);

    engine::Handle<engine::physics2d::Collider2D> _playerCollider;
    engine::Handle<GameUtils::Draggable> _playerDraggable;
    engine::Handle<Utilities::RestrictMovement> _playerBounds;
    bool _canFire = false;
    bool _isFiring = false;
};

}  // namespace BexaBase::GameTemplates::VerticalShooter

/*
 * Turns a press on the ship into timed volleys of pooled bullets. The drag listeners only set a
 * flag; Update reads it each frame and calls FireBullets, which fires when the cooldown allows.
 * CoolDown is a routine that reopens firing after the wait. Bullets come from the manager's pool,
 * so nothing is fired until a manager has started.
 */
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterPlayer.h"

#include <algorithm>
#include <cmath>

#include "BexaBase/GameTemplates/Utilities/RestrictMovement.h"
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterManager.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "utilities/ScreenBoundsManager.h"

namespace BexaBase::GameTemplates::VerticalShooter {

void Vertical2dShooter_Player::Describe(engine::Type<Vertical2dShooter_Player>& type) {
    type.Field("CurrentBulletData", &Vertical2dShooter_Player::CurrentBulletData)
        .Operation("FireBullets", &Vertical2dShooter_Player::FireBullets);
}

void Vertical2dShooter_Player::Start() {
    engine::Object& o = GetObject();
    // The collider is looked up before the bounds are set, because InitializePlayerBounds reads
    // its width.
    _playerCollider = engine::Handle<engine::physics2d::Collider2D>(o.GetComponent<engine::physics2d::Collider2D>());
    auto* draggable = o.GetComponent<GameUtils::Draggable>();
    if (!draggable) draggable = &o.AddComponent<GameUtils::Draggable>();
    _playerDraggable = engine::Handle<GameUtils::Draggable>(draggable);
    draggable->onPointerDownEvent.AddListener([this] { _isFiring = true; });
    draggable->onPointerUpEvent.AddListener([this] { _isFiring = false; });
    if (auto* bounds = o.GetComponent<Utilities::RestrictMovement>())
        _playerBounds = engine::Handle<Utilities::RestrictMovement>(bounds);
    else
        InitializePlayerBounds(*this);
    // Firing stays closed until this point, so a FireBullets call before Start does nothing.
    _canFire = true;
}

void Vertical2dShooter_Player::InitializePlayerBounds(Vertical2dShooter_Player& player) {
    engine::Object& o = player.GetObject();
    if (o.GetComponent<Utilities::RestrictMovement>()) return;
    auto& bounds = o.AddComponent<Utilities::RestrictMovement>();
    bounds.UseLocalPosition = true;
    // Equal limits pin the ship to its current height and leave only sideways movement.
    bounds.MinimumY = bounds.MaximumY = o.GetTransform().LocalPosition().y;
    const float e = player._playerCollider ? player._playerCollider->Bounds().extents.x : 0.f;
    const float w = utilities::ScreenBoundsManager::GetScreenHalfWidth();
    // With a screen half-width of 5 and a ship half-width of 0.5, x runs from -4.5 to 4.5. Without
    // a collider the ship's centre may reach the screen edge.
    bounds.MinimumX = e - w;
    bounds.MaximumX = w - e;
    player._playerBounds = engine::Handle<Utilities::RestrictMovement>(&bounds);
}

void Vertical2dShooter_Player::Update() {
    if (_isFiring) FireBullets();
}

// With a rotation of 0, a deviation of 10 and three bullets, the angles are -10, 0 and 10. A
// single bullet gets a random angle instead, which also keeps n - 1 from being zero in the
// division.
float Vertical2dShooter_Player::BulletRotation(const BulletData& data, int i, int n) {
    if (n < 2) return data.Rotation + engine::Random::Instance().Range(-data.RotationDeviation, data.RotationDeviation);
    return data.Rotation - data.RotationDeviation +
           2 * data.RotationDeviation * std::clamp(float(i) / float(n - 1), 0.f, 1.f);
}

void Vertical2dShooter_Player::FireBullets() {
    engine::ObjectPool* pool = Vertical2dShooter_Manager::BulletPool();
    // Returning here leaves _canFire as it was, so a held press tries again on the next frame.
    if (!_canFire || !pool || !CurrentBulletData.BulletObject) return;
    const BulletData& data = CurrentBulletData;
    const int n = int(data.BulletLocations.size());
    // The position is read once, so the whole volley starts from the same point.
    const glm::vec3 from = GetTransform().Position();
    for (int i = 0; i < n; ++i) {
        const float r = BulletRotation(data, i, n);
        // Speed is drawn anew for each bullet, so even an evenly fanned volley can spread out in
        // depth.
        const float s = data.Speed + engine::Random::Instance().Range(-data.SpeedDeviation, data.SpeedDeviation);
        engine::Object& bullet =
            pool->Get(Vertical2dShooter_Manager::BulletParent(), from + data.BulletLocations[size_t(i)]);
        if (auto* body = bullet.GetComponent<engine::physics2d::Rigidbody2D>()) {
            const float rad = glm::radians(r);
            // Sine goes to x and cosine to y because angles are measured from straight up: 0 gives
            // (0, 1) and 90 gives (1, 0), to the right.
            body->AddForce(glm::vec2(std::sin(rad), std::cos(rad)) * s);
        }
    }
    _canFire = false;
    // A FireRate of 4 waits 0.25 seconds. Zero or less would break the division, so it gives a
    // wait of 0 instead.
    StartRoutine(CoolDown(data.FireRate > 0 ? 1 / data.FireRate : 0));
}

engine::Routine Vertical2dShooter_Player::CoolDown(float seconds) {
    co_await engine::Seconds(seconds);
    _canFire = true;
}

}  // namespace BexaBase::GameTemplates::VerticalShooter

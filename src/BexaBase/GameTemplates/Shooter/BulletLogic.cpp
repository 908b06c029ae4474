/*
 * Moves bullets, removes those that have left the view and tints the coloured kind. The position
 * changes in Update and is tested in LateUpdate, so the test sees where the bullet ended up this
 * frame.
 */
#include "BexaBase/GameTemplates/Shooter/BulletLogic.h"

#include "BexaBase/GameTemplates/Shooter/ShooterView.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Shooter {

void BulletLogic::Describe(engine::Type<BulletLogic>& type) {
    type.Field("_destroyOnOutOfBounds", &BulletLogic::_destroyOnOutOfBounds)
        .Field("Direction", &BulletLogic::Direction)
        .Field("Speed", &BulletLogic::Speed)
        .Operation("DestroyBullet", &BulletLogic::DestroyBullet);
}

void BulletLogic::Start() { _cam = engine::Handle<engine::Camera>(engine::Camera::Main()); }

void BulletLogic::Update() {
    engine::Transform& t = GetTransform();
    // Direction is not normalised, so its length scales the speed too. With (0, 1), speed 10 and a
    // frame of 0.02 seconds the bullet rises 0.2 units.
    const glm::vec2 step = Direction * Speed * Time().deltaTime;
    t.SetPosition(t.Position() + glm::vec3(step, 0));
}

void BulletLogic::LateUpdate() {
    // Without a main camera at Start there is no view to measure against, and the bullet is not
    // removed here.
    if (_destroyOnOutOfBounds && _cam &&
        ViewDistanceSquared(_cam.TryGet(), GetTransform().Position()) >= kOutOfViewSquared)
        DestroyBullet();
}

void BulletLogic::DestroyBullet() { Destroy(GetObject()); }

void RGBBullet::Describe(engine::Type<RGBBullet>& type) {
    type.Base<BulletLogic>().Field("_sprite", &RGBBullet::_sprite).Field("_colors", &RGBBullet::_colors);
}

void RGBBullet::Start() {
    BulletLogic::Start();
    // An empty colour list leaves the sprite's own colour.
    if (_sprite && !_colors.empty()) _sprite->SetColor(engine::Random::Instance().Element(_colors));
}

}  // namespace BexaBase::GameTemplates::Shooter

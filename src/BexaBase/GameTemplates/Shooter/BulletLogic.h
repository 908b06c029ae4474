#pragma once
// The shooter's bullets: each flies straight on at its speed and is removed on a hit or once it has left the view.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameUtils {
class SpriteRendererGroup;
}
namespace engine {
class Camera;
}

namespace BexaBase::GameTemplates::Shooter {

/// Moves by `Direction` × `Speed` a second and destroys itself (when `_destroyOnOutOfBounds`) beyond the view's
/// corners. What a hit does is the kind's: the base ignores it.
class BulletLogic : public engine::Component {
public:
    static void Describe(engine::Type<BulletLogic>& type);

    virtual void OnHit() {}
    void DestroyBullet();

    bool _destroyOnOutOfBounds = true;
    glm::vec2 Direction{0, 1};
    float Speed = 0;

protected:
    /// Takes the main camera; kinds that override it call it first.
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::Camera> _cam;
};

/// A bullet that a hit destroys.
class DefaultBullet : public BulletLogic {
public:
    static void Describe(engine::Type<DefaultBullet>& type) { type.Base<BulletLogic>(); }
    void OnHit() override { DestroyBullet(); }
};

/// A bullet of a random colour from `_colors` that a hit destroys.
class RGBBullet : public BulletLogic {
public:
    static void Describe(engine::Type<RGBBullet>& type);
    void OnHit() override { DestroyBullet(); }

    engine::Handle<GameUtils::SpriteRendererGroup> _sprite;
    std::vector<glm::vec4> _colors;

protected:
    void Start() override;
};

}  // namespace BexaBase::GameTemplates::Shooter

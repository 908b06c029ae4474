#include "BexaBase/GameTemplates/BasketCatch/Basket.h"

#include <algorithm>

#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameTemplates::BasketCatch {

void Basket::Describe(engine::Type<Basket>& type) {
    type.Field("basketSize", &Basket::basketSize)
        .Field("objectScale", &Basket::objectScale)
        .Field("containerArea", &Basket::containerArea)
        .Field("catchSound", &Basket::catchSound)
        .Field("onCaught", &Basket::onCaught)
        .Operation("HandleObject", &Basket::HandleGameObject)
        .Operation("HandleCollider", &Basket::HandleCollider);
}

void Basket::Awake() {
    if (!catchSound) {
        _hasCatchSound = false;
        return;
    }
    auto* source = GetObject().GetComponent<engine::AudioSource>();
    if (!source) {
        source = &GetObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = false;
        source->SetVolume(1);
    }
    _audioSource = engine::Handle<engine::AudioSource>(source);
}

glm::vec2 Basket::GetRandomLocalPointInsideCollider(const engine::physics2d::BoxCollider2D& box,
                                                    const engine::Transform& t) {
    const glm::vec2 half = box.size * 0.5f;
    const float x = std::clamp(t.LocalPosition().x, -half.x, half.x);
    const float y = engine::Random::Instance().Range(-half.y, half.y) + box.offset.y;
    return {x, y};
}

bool Basket::AlreadyCaught(const engine::Object& object) const {
    // Still in the basket, or fading out of it.
    if (containerArea && object.Parent() == &containerArea->GetObject()) return true;
    return std::any_of(_objects.begin(), _objects.end(),
                       [&](const engine::Handle<engine::Object>& o) { return o.TryGet() == &object; });
}

void Basket::HandleCollider(engine::Handle<engine::physics2d::Collider2D> collider) {
    if (collider) HandleObject(collider->GetObject());
}

void Basket::HandleObject(engine::Object& object) {
    if (!containerArea || AlreadyCaught(object)) return;
    _counter += 1;
    // A caught object rests in the basket and moves with it: its body no longer falls.
    if (auto* body = object.GetComponent<engine::physics2d::Rigidbody2D>()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        body->bodyType = engine::physics2d::BodyType2D::Kinematic;
    }
    engine::Transform& t = object.GetTransform();
    t.SetParent(&containerArea->GetTransform());
    const engine::Handle<engine::Transform> moved(&t);
    const glm::vec2 to = GetRandomLocalPointInsideCollider(*containerArea, t);
    tween::LocalMove(moved, {to, 0}, kSettleSeconds);
    tween::Scale(moved, glm::vec3(objectScale), kSettleSeconds);
    auto* group = object.GetComponent<GameUtils::SpriteRendererGroup>();
    if (!group) group = object.GetComponentInChildren<GameUtils::SpriteRendererGroup>();
    if (group) group->SetSortingOrder(_counter);
    _objects.emplace_back(&object);
    if (_hasCatchSound && _audioSource) _audioSource->PlayOneShot(catchSound);
    onCaught.Raise();
    if (_counter < basketSize) return;
    while (!_objects.empty() && !_objects.front()) _objects.pop_front();
    if (_objects.empty()) return;
    engine::Object& oldest = *_objects.front();
    _objects.pop_front();
    auto* oldGroup = oldest.GetComponent<GameUtils::SpriteRendererGroup>();
    if (!oldGroup) oldGroup = oldest.GetComponentInChildren<GameUtils::SpriteRendererGroup>();
    if (oldGroup) oldGroup->FadeOut(kFadeSeconds);
    engine::PooledObject::ReleaseOrDestroy(*this, oldest, kFadeSeconds);
}

}  // namespace BexaBase::GameTemplates::BasketCatch

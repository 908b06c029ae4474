#include "BexaBase/GameTemplates/BasketCatch/SimpleRigidBody.h"

#include <iterator>

#include "engine/data/Codec.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::BasketCatch {

void SimpleRigidBody::Describe(engine::Type<SimpleRigidBody>& type) {
    type.Field("haveInitialDeviation", &SimpleRigidBody::haveInitialDeviation)
        .Field("minDeviation", &SimpleRigidBody::minDeviation)
        .Field("maxDeviation", &SimpleRigidBody::maxDeviation)
        .Field("force", &SimpleRigidBody::force)
        .Field("haveInitialAngularVelocity", &SimpleRigidBody::haveInitialAngularVelocity)
        .Field("angularVelocityRange", &SimpleRigidBody::angularVelocityRange)
        .Operation("UpdateBodyType", &SimpleRigidBody::UpdateBodyType);
}

void SimpleRigidBody::Awake() {
    _body = engine::Handle<engine::physics2d::Rigidbody2D>(GetObject().GetComponent<engine::physics2d::Rigidbody2D>());
}

void SimpleRigidBody::OnEnable() {
    if (!_body) Awake();
    if (!_body) return;
    auto& random = engine::Random::Instance();
    if (haveInitialDeviation) {
        _body->SetVelocity({0, 0});
        _body->AddImpulse({random.Range(minDeviation, maxDeviation) * force, -force});
    }
    if (haveInitialAngularVelocity)
        _body->SetAngularVelocity(random.Range(angularVelocityRange.min, angularVelocityRange.max));
}

void SimpleRigidBody::UpdateBodyType(std::string name) {
    const auto& names = engine::EnumNames<engine::physics2d::BodyType2D>::names;
    for (size_t i = 0; i < std::size(names); ++i)
        if (names[i] == name) {
            if (_body) _body->bodyType = engine::physics2d::BodyType2D(i);
            return;
        }
    platform::Error("[SimpleRigidBody] \"{}\" cannot be parsed as a body type", name);
}

}  // namespace BexaBase::GameTemplates::BasketCatch

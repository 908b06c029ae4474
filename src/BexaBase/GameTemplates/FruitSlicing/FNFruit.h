#pragma once
// A thrown fruit: the blade's cut turns it into its halves.

#include "engine/data/Type.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/scene/Component.h"

namespace BexaBase::GameTemplates::FruitSlicing {

/// Sliced when the cutting blade enters its trigger: the halves take its place, turned to the cut, for 3 s. With no
/// blade in the scene nothing cuts it.
class FNFruit : public engine::Component, public engine::physics2d::ContactHandler2D {
public:
    static constexpr float kHalvesSeconds = 3;

    static void Describe(engine::Type<FNFruit>& type) {
        type.Field("fruitSlicedTemplate", &FNFruit::fruitSlicedTemplate);
    }

    void OnTriggerEnter2D(engine::physics2d::Collider2D& other) override;

    engine::Handle<engine::Object> fruitSlicedTemplate;

private:
    bool sliced_ = false;
};

/// Starts a sliced half spinning and drifting as its template sets.
class AngularVelocity2DSetter : public engine::Component {
public:
    static void Describe(engine::Type<AngularVelocity2DSetter>& type) {
        type.Field("angularVelocity", &AngularVelocity2DSetter::angularVelocity)
            .Field("velocity", &AngularVelocity2DSetter::velocity)
            .Field("rb", &AngularVelocity2DSetter::rb);
    }

    float angularVelocity = 0;
    glm::vec2 velocity{0};
    engine::Handle<engine::physics2d::Rigidbody2D> rb;

protected:
    void Start() override;
};

}  // namespace BexaBase::GameTemplates::FruitSlicing

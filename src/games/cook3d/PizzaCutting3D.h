#pragma once
// The baked pizza on the board: when the cutter rolls over it, the whole pizza gives way to the cut one.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace Cook3D {

/// On each entry into its trigger: a cut sound and crumbs, `_pizzas[0]` (whole) hidden, `_pizzas[1]` (cut) shown.
class PizzaCutting3D : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<PizzaCutting3D>& type) {
        type.Field("_pizzas", &PizzaCutting3D::_pizzas)
            .Field("_particle", &PizzaCutting3D::_particle)
            .Field("cutSound", &PizzaCutting3D::cutSound);
    }

    void OnTriggerEnter(engine::physics3d::Collider& other) override;

    std::vector<engine::Handle<engine::Object>> _pizzas;
    engine::Handle<engine::ParticleSystem> _particle;
    std::shared_ptr<const engine::AudioClip> cutSound;
};

}  // namespace Cook3D

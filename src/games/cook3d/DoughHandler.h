#pragma once
// The dough ball under the press: squashed flat when the press meets it, then swapped for the rolled-out base.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace Cook3D {

/// On each entry into its trigger: squashes `_pizzas[0]` (the dough), then shows `_pizzas[1]` (the flat base).
class DoughHandler : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<DoughHandler>& type) {
        type.Field("_pizzas", &DoughHandler::_pizzas).Field("cutSound", &DoughHandler::cutSound);
    }

    static constexpr glm::vec3 kSquashedScale{1.8f, 1.8f, 0};
    static constexpr float kSquashSeconds = 0.35f;
    static constexpr float kBaseScale = 0.75f;
    static constexpr float kBaseSeconds = 0.5f;

    void OnTriggerEnter(engine::physics3d::Collider& other) override;

    std::vector<engine::Handle<engine::Object>> _pizzas;
    std::shared_ptr<const engine::AudioClip> cutSound;
};

}  // namespace Cook3D

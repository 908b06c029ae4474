#pragma once
// The surprise eggs' touch: a finger landing sends a ray from the game's camera, and what it meets first is tapped.

#include <cstdint>

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "games/surprise_egg/SurpriseEggManager.h"

namespace SurpriseEgg {

class InputHandler : public engine::Component {
public:
    static void Describe(engine::Type<InputHandler>& type);
    static constexpr float kReach = 100;

    engine::Handle<SurpriseEggManager> _surpriseEggManager;
    /// Layer names of the colliders a tap may meet; none takes every layer.
    std::vector<std::string> _layerMask;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Camera> _mainCamera;
    std::uint32_t mask_ = ~0u;
};

}  // namespace SurpriseEgg

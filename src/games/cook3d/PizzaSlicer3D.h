#pragma once
// The knife above the conveyor: a touch below the banner chops, and a pizza it meets shows its cut look.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace Pizza3D {

/// Chops down once for each new touch below the top band; never interrupts a chop. A pizza tagged "Cutter" that it
/// hits swaps its first child (whole) for its second (cut).
class PizzaSlicer3D : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<PizzaSlicer3D>& type) {
        type.Field("_topBannerHeight", &PizzaSlicer3D::_topBannerHeight)
            .Field("handtuto", &PizzaSlicer3D::handtuto)
            .Field("_particle", &PizzaSlicer3D::_particle)
            .Field("_clip", &PizzaSlicer3D::_clip)
            .Field("_pizzaCut", &PizzaSlicer3D::_pizzaCut);
    }

    static constexpr const char* kCutterTag = "Cutter";
    static constexpr float kChopY = 7.5f;
    static constexpr float kChopLegSeconds = 0.2f;

    bool IsTweening() const { return _isTweening; }
    void OnCollisionEnter(const engine::physics3d::Collision& collision) override;

    /// Virtual screen pixels at the top where the banner sits; touches there do not chop.
    int _topBannerHeight = 200;
    engine::Handle<engine::Object> handtuto;
    engine::Handle<engine::ParticleSystem> _particle;
    std::shared_ptr<const engine::AudioClip> _clip;
    std::shared_ptr<const engine::AudioClip> _pizzaCut;

protected:
    void Update() override;

private:
    void Chop();
    bool _isTweening = false;
};

}  // namespace Pizza3D

#pragma once
// A sparkle where a finger lands and a trail of particles that follows it, above every scene.
//
// The particles draw in a screen space of their own (ScreenParticles), above every canvas, so no scene camera needs
// its layers changed and no scene can hide them.

#include <vector>

#include "engine/data/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "utilities/SingletonComponent.h"

namespace Quibbo::Modules::TouchFeedback::Scripts {

class TouchFeedbackHandler : public utilities::SingletonComponent<TouchFeedbackHandler> {
public:
    static void Describe(engine::Type<TouchFeedbackHandler>& type) {
        type.Field("tapEffectGO", &TouchFeedbackHandler::tapEffectGO)
            .Field("releaseTime", &TouchFeedbackHandler::releaseTime)
            .Field("dragEffectTransform", &TouchFeedbackHandler::dragEffectTransform)
            .Field("dragParticleSystems", &TouchFeedbackHandler::dragParticleSystems)
            .Field("followDelay", &TouchFeedbackHandler::followDelay)
            .Field("particles", &TouchFeedbackHandler::particles)
            .Operation("EnableTouchParticles", &TouchFeedbackHandler::EnableTouchParticles);
    }

    static constexpr int kPoolCapacity = 10;
    static constexpr int kPoolMaximum = 10000;

    /// Shows or hides all touch feedback (the object that holds the particles).
    void EnableTouchParticles(bool status);
    /// Tap effects taken and not yet given back.
    int ActiveTapEffects() const { return int(taken_.size()); }
    int PooledTapEffects() const { return int(pool_.size()); }

    std::vector<engine::Handle<engine::Object>> tapEffectGO;
    float releaseTime = 2;
    engine::Handle<engine::Transform> dragEffectTransform;
    std::vector<engine::Handle<engine::ParticleSystem>> dragParticleSystems;
    float followDelay = 0.1f;
    /// Holds the tap effects and the drag trail; none: this handler's own object.
    engine::Handle<engine::Object> particles;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Object& Take();
    void GiveBack(engine::Object& effect);
    engine::Routine Release(engine::Handle<engine::Object> effect);
    void SetDragParticles(bool playing);

    std::vector<engine::Handle<engine::Object>> pool_;
    std::vector<engine::Handle<engine::Object>> taken_;
    int created_ = 0;
};

}  // namespace Quibbo::Modules::TouchFeedback::Scripts

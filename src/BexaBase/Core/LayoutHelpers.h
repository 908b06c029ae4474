#pragma once
// Small layout components: position shufflers, a canvas that follows the main camera, an object that hides on squarish
// screens, a blur setter and an empty marker.

#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/CommandBuffer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {
class Camera;
}

/// Shuffles the world positions of the listed transforms among them.
class PositionShuffler : public engine::Component {
public:
    static void Describe(engine::Type<PositionShuffler>& type) {
        type.Field("transforms", &PositionShuffler::transforms)
            .Field("shuffleAtCreation", &PositionShuffler::shuffleAtCreation)
            .Operation("Shuffle", &PositionShuffler::Shuffle);
    }
    void Shuffle();
    std::vector<engine::Handle<engine::Transform>> transforms;
    bool shuffleAtCreation = true;

protected:
    void Awake() override;

private:
    std::vector<engine::Handle<engine::Transform>> _transforms;
};

/// Shuffles the positions of its direct children, inactive ones included.
class ChildrenPositionShuffler : public engine::Component {
public:
    static void Describe(engine::Type<ChildrenPositionShuffler>& type) {
        type.Field("shuffleAtCreation", &ChildrenPositionShuffler::shuffleAtCreation)
            .Operation("Shuffle", &ChildrenPositionShuffler::Shuffle);
    }
    void Shuffle();
    bool shuffleAtCreation = true;

protected:
    void Awake() override {
        if (shuffleAtCreation) Shuffle();
    }
};

/// Keeps its canvas pointed at the current main camera across scene changes.
class CanvasCameraSetter : public engine::Component {
public:
    static void Describe(engine::Type<CanvasCameraSetter>& type) {
        type.Field("updateCameraOnStart", &CanvasCameraSetter::updateCameraOnStart)
            .Operation("UpdateCamera", &CanvasCameraSetter::UpdateCamera);
    }
    void UpdateCamera();
    bool updateCameraOnStart = true;
    /// The camera the canvas draws for.
    engine::Handle<engine::Component> worldCamera;

protected:
    void Start() override {
        if (updateCameraOnStart) UpdateCamera();
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener_ = -1;
};

/// Deactivates its object on screens no wider than `minScreenRatioToDisable` (4:3, 3:2).
class DisableByScreenAspectRatio : public engine::Component {
public:
    static void Describe(engine::Type<DisableByScreenAspectRatio>& type) {
        type.Field("minScreenRatioToDisable", &DisableByScreenAspectRatio::minScreenRatioToDisable);
    }
    float minScreenRatioToDisable = 1.5f;

protected:
    void Awake() override;
};

/// Sets a material's blur strength.
class AIOBlurEffect : public engine::Component {
public:
    static void Describe(engine::Type<AIOBlurEffect>&) {}
    static constexpr std::string_view BlurIntensity = engine::Material::kBlurIntensity;
    static void SetBlurValue(engine::Material& material, int value) { material.SetInt(BlurIntensity, value); }
};

/// Marks objects in content; no behaviour of its own.
class UniqueIDHelper : public engine::Component {
public:
    static void Describe(engine::Type<UniqueIDHelper>&) {}
};

/// A kit object with a settable identity string.
class IUniqueIDObject {
public:
    virtual ~IUniqueIDObject() = default;
    virtual const std::string& UniqueID() const = 0;
    virtual void SetUniqueID(std::string id) = 0;
};

#pragma once
// Idle motions: a gentle endless bob of a UI rect or an object, up and down or side to side.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UIRect.h"

/// Bobs a UI rect up and down about the place the layout gave it.
class UIFloatingEffect : public engine::Component {
public:
    static void Describe(engine::Type<UIFloatingEffect>& type) {
        type.Field("_amplitude", &UIFloatingEffect::_amplitude).Field("_speed", &UIFloatingEffect::_speed);
    }

    /// True once the rect's resting place has been taken; until then the effect leaves it alone.
    bool Placed() const { return placed_; }

    float _amplitude = 20;
    float _speed = 2;
    engine::Handle<engine::UIRect> _rectTransform;
    glm::vec3 _targetPos{0};
    float _initialY = 0;
    float _timeOffset = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine TakePlace();
    bool placed_ = false;
};

/// Sways an object about its starting world position, vertically or horizontally.
class BalloonEffect : public engine::Component {
public:
    enum class EffectType { Vertical = 0, Horizontal = 1 };

    static void Describe(engine::Type<BalloonEffect>& type) {
        type.Field("_effectType", &BalloonEffect::_effectType)
            .Field("_amplitude", &BalloonEffect::_amplitude)
            .Field("_speed", &BalloonEffect::_speed);
    }

    EffectType _effectType = EffectType::Vertical;
    float _amplitude = 20;
    float _speed = 2;
    engine::Handle<engine::Transform> _transform;
    glm::vec3 _targetPos{0};
    float _initialValue = 0;
    float _timeOffset = 0;

protected:
    void Start() override;
    void Update() override;

private:
    bool started_ = false;
};

GILVO_ENUM_NAMES(BalloonEffect::EffectType, "Vertical", "Horizontal")

namespace Zub::GameUtils {

/// The shared floating motion: y follows a sine about the height taken at creation, after the frame's other updates.
class FloatingEffectBase : public engine::Component {
public:
    float amplitude = 1;
    float speed = 1;
    float startTime = 0;
    float _originalY = 0;
    glm::vec3 _targetPos{0};

    /// The height at game time t.
    float HeightAt(double t) const;

protected:
    void Awake() override;
    void LateUpdate() override;
    virtual glm::vec3 Read() const = 0;
    virtual void Write(const glm::vec3& p) = 0;
};

/// Floats its object's local position.
class FloatingEffect2D : public FloatingEffectBase {
public:
    static void Describe(engine::Type<FloatingEffect2D>& type);

protected:
    glm::vec3 Read() const override;
    void Write(const glm::vec3& p) override;
};

/// Floats its object's world position.
class FloatingEffect3D : public FloatingEffectBase {
public:
    static void Describe(engine::Type<FloatingEffect3D>& type);

protected:
    glm::vec3 Read() const override;
    void Write(const glm::vec3& p) override;
};

/// Floats its UI rect's anchored position.
class FloatingEffectUI : public FloatingEffectBase {
public:
    static void Describe(engine::Type<FloatingEffectUI>& type);
    FloatingEffectUI() { amplitude = 30; }

    engine::Handle<engine::UIRect> _rectTransform;

protected:
    void Awake() override;
    glm::vec3 Read() const override;
    void Write(const glm::vec3& p) override;
};

}  // namespace Zub::GameUtils

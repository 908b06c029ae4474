/*
 * Moves rects and objects along sine waves computed from game time rather than by adding up steps,
 * so the path does not depend on frame rate. Each effect first captures a rest position and later
 * rewrites its position from it: the UI effect takes it at the end of a frame, the balloon in
 * Start, the floating family in Awake. That family shares one formula and one late update in its
 * base, and its variants supply Read and Write for the coordinates they move.
 */
#include "SceneKit/FloatingEffects.h"

#include <cmath>

#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace {
double Now(const engine::Component& by) { return by.Time().time; }
}  // namespace

// UIFloatingEffect ----------------------------------------------------------------------------------------------------
void UIFloatingEffect::Awake() { _rectTransform = GetObject().GetComponent<engine::UIRect>(); }

void UIFloatingEffect::Start() { StartRoutine(TakePlace()); }

engine::Routine UIFloatingEffect::TakePlace() {
    // The layout places the rect during the frame; its resting place is known only once the frame is over.
    co_await engine::EndOfFrame();
    const glm::vec2 p = _rectTransform->anchoredPosition;
    _targetPos = {p.x, p.y, 0};
    _initialY = p.y;
    _timeOffset = engine::Random::Instance().Range(0.f, 1.f);
    // Should Range return its upper bound, 1 folds to 0 and the offset stays in [0, 1).
    if (_timeOffset >= 1) _timeOffset = 0;
    placed_ = true;
}

void UIFloatingEffect::Update() {
    // Moving before the place is taken would send the rect to the origin for a frame.
    if (!placed_) return;
    // The offset is added before scaling, so it shifts the phase by _speed times itself: speed 2
    // and offset 0.5 put the wave 1 radian ahead.
    const double wave = _amplitude * std::sin(_speed * (Now(*this) + _timeOffset));
    _rectTransform->anchoredPosition = {_targetPos.x, _initialY + float(wave)};
}

// BalloonEffect -------------------------------------------------------------------------------------------------------
void BalloonEffect::Start() {
    _transform = GetTransform();
    _targetPos = _transform->Position();
    _initialValue = _effectType == EffectType::Horizontal ? _targetPos.x : _targetPos.y;
    _timeOffset = engine::Random::Instance().Range(0.f, 1.f);
    if (_timeOffset >= 1) _timeOffset = 0;
    started_ = true;
}

void BalloonEffect::Update() {
    if (!started_) return;
    const float wave = float(_amplitude * std::sin(_speed * (Now(*this) + _timeOffset)));
    // The axis that does not sway keeps its current value, so other movement along it survives; z
    // is held at its starting value.
    const glm::vec3 now = _transform->Position();
    if (_effectType == EffectType::Vertical)
        _transform->SetPosition({now.x, _initialValue + wave, _targetPos.z});
    else
        _transform->SetPosition({_initialValue + wave, now.y, _targetPos.z});
}

// The FloatingEffect family -------------------------------------------------------------------------------------------
namespace Zub::GameUtils {

namespace {
template <class T>
void DescribeFloating(engine::Type<T>& type) {
    // The fields live on the shared base; the registry wants them as members of the described type.
    type.Field("amplitude", static_cast<float T::*>(&T::amplitude))
        .Field("speed", static_cast<float T::*>(&T::speed))
        .Field("startTime", static_cast<float T::*>(&T::startTime));
}
}  // namespace

// The amplitude is part of the phase too, so changing it also shifts the wave. With amplitude 1,
// speed 1 and startTime 0, the height at t = 0 is _originalY + sin(1), about 0.84 above it.
float FloatingEffectBase::HeightAt(double t) const {
    return _originalY + amplitude * float(std::sin(startTime + amplitude + speed * t));
}

void FloatingEffectBase::Awake() {
    _targetPos = Read();
    _originalY = _targetPos.y;
}

// Writes all three coordinates from captured values, so a move made by other code earlier in the
// frame is overwritten.
void FloatingEffectBase::LateUpdate() { Write({_targetPos.x, HeightAt(Now(*this)), _targetPos.z}); }

void FloatingEffect2D::Describe(engine::Type<FloatingEffect2D>& type) { DescribeFloating(type); }
// Local coordinates let the object travel with its parent while it bobs.
glm::vec3 FloatingEffect2D::Read() const { return GetTransform().LocalPosition(); }
void FloatingEffect2D::Write(const glm::vec3& p) { GetTransform().SetLocalPosition(p); }

void FloatingEffect3D::Describe(engine::Type<FloatingEffect3D>& type) { DescribeFloating(type); }
// World coordinates hold the object in place even when its parent moves.
glm::vec3 FloatingEffect3D::Read() const { return GetTransform().Position(); }
void FloatingEffect3D::Write(const glm::vec3& p) { GetTransform().SetPosition(p); }

void FloatingEffectUI::Describe(engine::Type<FloatingEffectUI>& type) { DescribeFloating(type); }
void FloatingEffectUI::Awake() {
    // The rect must be found before the base Awake runs, because that calls Read, which
    // dereferences it.
    _rectTransform = GetObject().GetComponent<engine::UIRect>();
    FloatingEffectBase::Awake();
}
glm::vec3 FloatingEffectUI::Read() const {
    const glm::vec2 p = _rectTransform->anchoredPosition;
    return {p.x, p.y, 0};
}
void FloatingEffectUI::Write(const glm::vec3& p) { _rectTransform->anchoredPosition = {p.x, p.y}; }

}  // namespace Zub::GameUtils

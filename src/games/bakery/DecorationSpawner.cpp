/*
 * Turns taps and drags into painted decorations. Spawn picks a random sprite and angle and lets a
 * temporary object fall to the point; when the fall ends, that object is destroyed and Land stamps
 * the same sprite at the same angle into the paint board. Pointer-down and pointer-up only raise
 * events, while a click spawns at once and a drag first passes a time-and-distance limit.
 */
#include "games/bakery/DecorationSpawner.h"

#include "BexaBase/GameTemplates/Colouring/ColoringMultipleSprites.h"
#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace Bakery {

namespace {
constexpr float kBrushShrink = 0.1f;  // a stamp is painted a little smaller than the falling decoration
constexpr int kTurns = 360;
}  // namespace

engine::Routine DecorationSpawner::SetUp() {
    _mainCamera = engine::Handle<engine::Camera>(engine::Camera::Main());
    paintManager_ = engine::Handle<PaintBoard>(GetObject().GetComponent<PaintBoard>());
    _spriteRenderer = engine::Handle<engine::SpriteRenderer>(GetObject().GetComponent<engine::SpriteRenderer>());
    _collider2d =
        engine::Handle<engine::physics2d::Collider2D>(GetObject().GetComponent<engine::physics2d::Collider2D>());
    while (!paintManager_ || !paintManager_->Initialized()) co_await engine::NextFrame();
    // Fingers never paint directly; only stamps do, each in its own colours.
    paintManager_->takeInput = false;
    // With the default scale of 0.5 the brush size becomes 0.4.
    paintManager_->brushSize = _objectScale - kBrushShrink;
    paintManager_->brushColor = glm::vec4(1);
}

// Looks up the main camera again when the stored handle is empty, and gives the origin when there
// is no camera at all. Depth is flattened to zero.
glm::vec3 DecorationSpawner::WorldPoint(const engine::PointerEvent& e) const {
    engine::Camera* camera = _mainCamera ? _mainCamera.TryGet() : engine::Camera::Main();
    glm::vec3 p = camera ? camera->ScreenToWorld(e.position) : glm::vec3(0);
    p.z = 0;
    return p;
}

void DecorationSpawner::OnPointerDown(engine::PointerEvent& e) { OnPointerDownEvent.Raise(WorldPoint(e)); }

void DecorationSpawner::OnPointerUp(engine::PointerEvent& e) { OnPointerUpEvent.Raise(WorldPoint(e)); }

void DecorationSpawner::OnPointerClick(engine::PointerEvent& e) { Spawn(WorldPoint(e)); }

void DecorationSpawner::OnDrag(engine::PointerEvent& e) {
    const glm::vec3 point = WorldPoint(e);
    const double now = Time().time;
    // Both tests must hold to skip a move: 0.3 seconds after the last stamp, a finger 0.5 units
    // away is ignored, but one 1.2 units away goes on at once.
    if (now - _lastTime < SPAWN_INTERVAL && glm::distance(glm::vec2(point), _lastPosition) < kNearStamp) return;
    OnDragEvent.Raise(point);
    auto* hit = engine::physics2d::Physics2D::OverlapPoint(glm::vec2(point));
    // The drag event has already been raised by now; only the stamp needs the finger to be over
    // this object's own collider. Time and position are stored after this test, so a move off the
    // surface does not delay the next stamp.
    if (!hit || !_collider2d || hit != _collider2d.TryGet()) return;
    _lastTime = now;
    _lastPosition = glm::vec2(point);
    Spawn(point);
}

void DecorationSpawner::Spawn(glm::vec3 point) {
    BeforeSpawnEvent.Raise();
    if (_decorationSprites.empty()) return;
    auto& random = engine::Random::Instance();
    auto sprite = _decorationSprites[size_t(random.Range(0, int(_decorationSprites.size())))];
    if (!sprite) return;
    // The upper bound counts as exclusive, hence the + 1: an upright sprite asks for -8 to 9 and
    // leans by whole degrees from -8 to 8.
    const float angle = float(_upright ? random.Range(-kUprightLean, kUprightLean + 1) : random.Range(0, kTurns));
    engine::Object& drop = CreateObject(sprite->name);
    auto& renderer = drop.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.layer = engine::DrawLayer::Midground;
    renderer.order = kDecorationOrder;
    auto& t = drop.GetTransform();
    t.SetLocalScale(glm::vec3(_objectScale));
    t.SetLocalEuler({0, 0, angle});
    // Starts one unit above the target, and the tween below brings it down to point.y in a quarter
    // of a second.
    t.SetPosition(point + glm::vec3(0, kDropHeight, 0));
    const engine::Handle<DecorationSpawner> self(this);
    // The drop's own transform ends it, so it goes even when the spawner has gone first.
    const engine::Handle<engine::Transform> dropped(&t);
    tween::LocalMoveY(tween::TransformRef(&t), point.y, kDropSeconds).OnComplete([self, dropped, point, sprite, angle] {
        if (dropped) dropped->Destroy(dropped->GetObject());
        if (self) self->Land(point, sprite, angle);
    });
}

void DecorationSpawner::Land(glm::vec3 point, std::shared_ptr<const engine::Sprite> sprite, float angle) {
    if (paintManager_ && paintManager_->Initialized() && _spriteRenderer && _spriteRenderer->sprite) {
        const glm::ivec2 pixel =
            BexaBase::Core::GameTemplates::Coloring::ColoringMultipleSprites::WorldToTexture(point, *_spriteRenderer);
        // The tip is set on the board before the brush is read from it. The brush is then a local
        // copy, so the angle and tip colours set on it apply to this stamp alone.
        paintManager_->brushTip = sprite;
        auto brush = paintManager_->CurrentBrush();
        brush.angle = angle;
        brush.tipColors = true;
        auto* painter = paintManager_->Painter();
        // Adding half a pixel aims at the middle of the pixel rather than its corner.
        painter->Stamp(glm::vec2(pixel) + glm::vec2(0.5f), brush);
        painter->Commit();
    }
    // Raised even when the board or sprite was not there to paint on.
    AfterSpawnEvent.Raise();
}

}  // namespace Bakery

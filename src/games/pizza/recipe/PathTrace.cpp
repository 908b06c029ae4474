/*
 * Turns pointer positions into progress along a chain of child dots. Press and drag both convert
 * the screen point to world space and hand it to Reach, which lights dots from next_ onwards,
 * plays a sound and raises OnTraceComplete after the last. Enabling the component sets the
 * progress back to the first dot.
 */
#include "games/pizza/recipe/PathTrace.h"

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

using Quibbo::Modules::AudioHandler::AudioHandler;

namespace {
constexpr float kPop = 1.35f;
constexpr float kPopSeconds = 0.25f;
constexpr const char* kDotPrefix = "Dot";
}  // namespace

void PathTrace::Describe(engine::Type<PathTrace>& type) {
    type.Field("radius", &PathTrace::radius)
        .Field("litColor", &PathTrace::litColor)
        .Field("dotClip", &PathTrace::dotClip)
        .Field("doneClip", &PathTrace::doneClip)
        .Field("OnTraceComplete", &PathTrace::OnTraceComplete);
}

void PathTrace::OnEnable() { next_ = 0; }

std::vector<engine::Handle<engine::Transform>> PathTrace::Dots() const {
    std::vector<engine::Handle<engine::Transform>> dots;
    // Child order is the tracing order. The name must start with the prefix: "Dot3" counts,
    // "BigDot" does not.
    for (engine::Object* child : GetTransform().ChildObjects())
        if (child->Name().rfind(kDotPrefix, 0) == 0) dots.emplace_back(child->GetTransform());
    return dots;
}

void PathTrace::OnPointerDown(engine::PointerEvent& e) {
    if (auto* camera = engine::Camera::Main()) Reach(glm::vec2(camera->ScreenToWorld(e.position)));
}

void PathTrace::OnDrag(engine::PointerEvent& e) {
    if (auto* camera = engine::Camera::Main()) Reach(glm::vec2(camera->ScreenToWorld(e.position)));
}

bool PathTrace::Reach(glm::vec2 world) {
    const auto dots = Dots();
    // A finished shape stops here, so further dragging cannot raise the event again.
    if (next_ >= int(dots.size())) return false;
    bool lit = false;
    // A fast finger may pass several dots between two reports; each must still be passed in order.
    while (next_ < int(dots.size()) && glm::distance(glm::vec2(dots[size_t(next_)]->Position()), world) <= radius) {
        // With next_ at 2 and dots 2 and 3 both within radius, one report lights both and leaves
        // next_ at 4; a near dot 5 waits until 4 is passed.
        Light(*dots[size_t(next_)]);
        ++next_;
        lit = true;
    }
    if (!lit) return false;
    auto audio = AudioHandler::Instance();
    if (next_ < int(dots.size())) {
        if (audio && dotClip) audio->PlaySound(dotClip);
        return false;
    }
    if (audio && doneClip) audio->PlaySound(doneClip);
    OnTraceComplete.Raise();
    return true;
}

void PathTrace::Light(engine::Transform& dot) {
    if (auto* sprite = dot.GetObject().GetComponent<engine::SpriteRenderer>()) sprite->color = litColor;
    const engine::Handle<engine::Transform> handle(dot);
    const glm::vec3 rest = dot.LocalScale();
    tween::Kill(handle);
    // Two yoyo loops of 0.125 s each: up to 1.35 times the resting scale, then back to it.
    tween::Scale(handle, rest * kPop, kPopSeconds / 2).Loops(2, tween::LoopType::Yoyo);
}

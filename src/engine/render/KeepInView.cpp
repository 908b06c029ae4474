/*
 * Shrinks an object evenly so that it stays within the main flat camera's width, measuring again
 * when the screen's aspect changes.
 */
#include "engine/render/KeepInView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace engine {

void KeepInView::Describe(Type<KeepInView>& type) {
    type.Field("width", &KeepInView::width)
        .Field("margin", &KeepInView::margin)
        .Field("minScale", &KeepInView::minScale);
}

float KeepInView::Fit(float halfWidth, float centerX) const {
    // With half width 8, margin 0.5 and the object 4 from the centre, room is 3.5; a width of 5
    // then gives scale 0.7.
    const float room = halfWidth - margin - std::abs(GetTransform().Position().x - centerX);
    return std::clamp(room / std::max(width, 1e-3f), std::min(minScale, 1.f), 1.f);
}

void KeepInView::Refit() {
    const Camera* camera = Camera::Main();
    // Leaves aspect_ as it was, so LateUpdate can try again once a camera exists.
    if (!camera) return;
    aspect_ = Screen::Aspect();
    GetTransform().SetLocalScale(glm::vec3(Fit(camera->HalfWidth(), camera->GetTransform().Position().x)));
}

void KeepInView::LateUpdate() {
    if (Screen::Aspect() != aspect_) Refit();
}

}  // namespace engine

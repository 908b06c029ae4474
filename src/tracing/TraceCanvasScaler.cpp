/*
 * Fits the figure to its canvas by setting the local scale to the canvas's scale times
 * PixelsPerUnit, then baking the segments again. Update triggers this only after the scale or
 * position has changed. Segments come first, because the lengths and the brush position are read
 * from them.
 */
#include "tracing/TraceCanvasScaler.h"

#include "engine/scene/Transform.h"
#include "platform/Log.h"

namespace Arclet {

namespace {
constexpr float kSame = 9.9999994e-11f;
float Squared(glm::vec3 v) { return glm::dot(v, v); }
}  // namespace

void TraceCanvasScaler::Update() {
    if (!Canvas || !Container) return;
    const glm::vec3 scale = Canvas->GetTransform().LocalScale();
    const glm::vec3 position = Container->GetTransform().Position();
    if (Squared(scale - previousCanvasScale_) >= kSame || Squared(position - previousGeometryPosition_) >= kSame)
        UpdateScaler();
}

void TraceCanvasScaler::UpdateScaler() {
    if (!Canvas || !Container) return;
    // Stored before the work, so Update stays quiet until the next change. A canvas scale of 0.01
    // with 100 pixels per unit gives 1.
    previousCanvasScale_ = Canvas->GetTransform().LocalScale();
    GetTransform().SetLocalScale(previousCanvasScale_ * PixelsPerUnit);
    previousGeometryPosition_ = Container->GetTransform().Position();
    Container->UpdateSegmentsData = false;
    Container->UpdateSegments();
    // Lengths and sizes measured on the old figure would now be wrong: measure them again.
    if (Filler)
        Filler->Init();
    else
        platform::Warning("Can't find TraceFiller Component!");
    if (Input) {
        Input->InitRanges();
        if (Input->TracePainter) Input->TracePainter->UpdateBounds();
        Input->SetBrushPosition();
    } else {
        platform::Warning("Can't find TraceInput Component!");
    }
}

}  // namespace Arclet

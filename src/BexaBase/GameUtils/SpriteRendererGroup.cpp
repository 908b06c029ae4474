/*
 * Applies one change to a whole list of sprite renderers. The list comes from content, or from the
 * object and its descendants when Awake or a caller populates it. Setters and fades skip entries
 * whose renderer is gone, while the getters need a list that is not empty. Fades start a separate
 * tween for each renderer and return at once, so the values go on changing after the call.
 */
#include "BexaBase/GameUtils/SpriteRendererGroup.h"

#include <stdexcept>

#include "BexaBase/GameUtils/SortingLayers.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace BexaBase::GameUtils {

using engine::SpriteRenderer;

void SpriteRendererGroup::Describe(engine::Type<SpriteRendererGroup>& type) {
    // FadeIn is overloaded, so its address alone would be ambiguous; the cast picks the version
    // that takes only a duration.
    type.Field("spriteRenderers", &SpriteRendererGroup::spriteRenderers)
        .Field("populateOnStart", &SpriteRendererGroup::populateOnStart)
        .Operation("SetAlpha", &SpriteRendererGroup::SetAlpha)
        .Operation("SetColor", &SpriteRendererGroup::SetColor)
        .Operation("SetEnabled", &SpriteRendererGroup::SetEnabled)
        .Operation("SetSortingLayer", &SpriteRendererGroup::SetSortingLayer)
        .Operation("SetSortingOrder", &SpriteRendererGroup::SetSortingOrder)
        .Operation("FadeIn", static_cast<void (SpriteRendererGroup::*)(float)>(&SpriteRendererGroup::FadeIn))
        .Operation("FadeOut", &SpriteRendererGroup::FadeOut)
        .Operation("PopulateSpriteRenderersWithChildren", &SpriteRendererGroup::PopulateSpriteRenderersWithChildren);
}

void SpriteRendererGroup::Awake() {
    sortingGroup_ = engine::Handle<engine::SortingGroup>(GetObject().GetComponent<engine::SortingGroup>());
    // Populating clears the list first, so with this flag set any renderers assigned in content
    // are replaced.
    if (populateOnStart) PopulateSpriteRenderersWithChildren();
}

// Throws on an empty list, because front() of an empty vector is undefined behaviour.
SpriteRenderer& SpriteRendererGroup::First() const {
    if (spriteRenderers.empty()) throw std::out_of_range("the sprite renderer group is empty");
    return spriteRenderers.front().Get();
}

glm::vec4 SpriteRendererGroup::Color() const { return First().color; }
float SpriteRendererGroup::Alpha() const { return First().color.a; }
// The qualified call picks Component's own Enabled, whatever SpriteRenderer may declare under that
// name.
bool SpriteRendererGroup::Enabled() const { return First().Component::Enabled(); }
std::string SpriteRendererGroup::SortingLayer() const { return std::string(SortingLayers::NameOf(First().layer)); }
int SpriteRendererGroup::SortingOrder() const { return First().order; }

void SpriteRendererGroup::SetColor(glm::vec4 color) {
    for (auto& r : spriteRenderers)
        if (r) r->color = color;
}

void SpriteRendererGroup::SetAlpha(float alpha) {
    for (auto& r : spriteRenderers)
        if (r) r->color.a = alpha;
}

void SpriteRendererGroup::SetEnabled(bool enabled) {
    for (auto& r : spriteRenderers)
        if (r) r->Component::SetEnabled(enabled);
}

// The name is resolved before anything is touched, so an unknown one leaves all renderers on their
// present layers.
void SpriteRendererGroup::SetSortingLayer(std::string layerName) {
    const auto layer = SortingLayers::Parse(layerName);
    if (!layer) {
        platform::Warning("no draw layer \"{}\" ({})", layerName, GetObject().Path());
        return;
    }
    for (auto& r : spriteRenderers)
        if (r) r->layer = *layer;
    // The object's sorting group, if Awake found one, moves along so that it stays on the same
    // layer as the renderers.
    if (sortingGroup_) sortingGroup_->layer = *layer;
}

void SpriteRendererGroup::SetSortingOrder(int sortingOrder) {
    for (auto& r : spriteRenderers)
        if (r) r->order = sortingOrder;
}

// The tween reads its start from the renderer, so a fade to 1 on a renderer at alpha 0.4 runs from
// 0.4, not from 0.
void SpriteRendererGroup::FadeTo(SpriteRenderer& renderer, float alpha, float duration) {
    engine::Handle<SpriteRenderer> r(&renderer);
    tween::To(
        &renderer, [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, alpha, duration);
}

void SpriteRendererGroup::FadeIn(float duration) {
    for (auto& r : spriteRenderers)
        if (r) FadeTo(*r, 1, duration);
}

void SpriteRendererGroup::FadeIn(float duration, float fromAlpha, float toAlpha) {
    for (auto& r : spriteRenderers) {
        if (!r) continue;
        // Written at once, so the tween starts from fromAlpha and not from whatever alpha the
        // renderer had.
        r->color.a = fromAlpha;
        FadeTo(*r, toAlpha, duration);
    }
}

void SpriteRendererGroup::FadeOut(float duration) {
    for (auto& r : spriteRenderers)
        if (r) FadeTo(*r, 0, duration);
}

// Moves all four channels, alpha included, so a fade running at the same time writes to the same
// alpha.
void SpriteRendererGroup::DoColor(glm::vec4 color, float duration) {
    for (auto& r : spriteRenderers) {
        if (!r) continue;
        engine::Handle<SpriteRenderer> h = r;
        tween::To(
            r.TryGet(), [h] { return h->color; }, [h](const glm::vec4& c) { h->color = c; }, color, duration);
    }
}

void SpriteRendererGroup::PopulateSpriteRenderersWithChildren() {
    // Without the clear, a second call would list each renderer twice and start two tweens on it
    // in every fade.
    spriteRenderers.clear();
    for (SpriteRenderer* r : GetObject().GetComponentsInChildren<SpriteRenderer>(true)) spriteRenderers.emplace_back(r);
}

// The message goes in as an argument, not as the format string, so braces in it are printed as
// they stand.
void SceneLogger::Log(std::string message) { platform::Log("{}", message); }

}  // namespace BexaBase::GameUtils

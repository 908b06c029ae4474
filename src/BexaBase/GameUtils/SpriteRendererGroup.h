#pragma once
// All sprite renderers of an object addressed at once: colour, alpha, visibility, draw layer and order, fades.

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace BexaBase::GameUtils {

/// Setters walk every renderer in order; getters read the first one.
class SpriteRendererGroup : public engine::Component {
public:
    static void Describe(engine::Type<SpriteRendererGroup>& type);

    glm::vec4 Color() const;
    void SetColor(glm::vec4 color);
    float Alpha() const;
    void SetAlpha(float alpha);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    std::string SortingLayer() const;
    void SetSortingLayer(std::string layerName);
    int SortingOrder() const;
    void SetSortingOrder(int sortingOrder);

    void FadeIn(float duration);
    void FadeIn(float duration, float fromAlpha, float toAlpha);
    void FadeOut(float duration);
    void DoColor(glm::vec4 color, float duration);
    /// The object's own renderer and all its descendants', depth first, each once.
    void PopulateSpriteRenderersWithChildren();

    std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderers;
    bool populateOnStart = false;

protected:
    void Awake() override;

private:
    engine::SpriteRenderer& First() const;
    void FadeTo(engine::SpriteRenderer& renderer, float alpha, float duration);

    engine::Handle<engine::SortingGroup> sortingGroup_;
};

/// Writes a message to the log; bound to event lists in content.
class SceneLogger : public engine::Component {
public:
    static void Describe(engine::Type<SceneLogger>& type) { type.Operation("Log", &SceneLogger::Log); }
    void Log(std::string message);
};

}  // namespace BexaBase::GameUtils

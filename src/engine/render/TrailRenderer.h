#pragma once
// A ribbon left behind a moving object: each point lives for `time` seconds, and the ribbon narrows and changes
// colour from the object (0) to its oldest point (1).

#include <deque>

#include "engine/data/Type.h"
#include "engine/render/Gradient.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class TrailRenderer : public Component, public Drawable {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Draw(gfx::Renderer& renderer) override;
    DrawLayer Layer() const override { return layer; }
    int Order() const override { return order; }
    float Depth() const override;
    Component& AsComponent() override { return *this; }

    /// Forgets every point: the next frame starts a new trail where the object is.
    void Clear() { points_.clear(); }
    /// The ribbon's points in world space, newest (the object) first.
    std::vector<glm::vec3> Points() const;

    float time = 0.5f;               // seconds a point stays
    float minVertexDistance = 0.1f;  // how far the object moves before a point is added
    float startWidth = 0.2f;
    float endWidth = 0;
    Gradient colorGradient;
    bool emitting = true;  // off, no points are added and the ribbon shrinks away
    std::shared_ptr<const Sprite> sprite;
    DrawLayer layer = DrawLayer::Default;
    int order = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Point {
        glm::vec3 at;
        double born;
    };
    std::deque<Point> points_;  // oldest first
};

}  // namespace engine

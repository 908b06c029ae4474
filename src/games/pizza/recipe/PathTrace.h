#pragma once
// A tracing step: the finger runs through the dots of a shape in order; the last dot completes it.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Transform.h"

/// Lights the child dots of its object as the finger passes them in order, and reports when all are lit.
class PathTrace : public engine::Component, public engine::PointerDownHandler, public engine::DragHandler {
public:
    static void Describe(engine::Type<PathTrace>& type);

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;

    /// Lights the next dots within reach of a world point; true when that finished the shape.
    bool Reach(glm::vec2 world);
    int Lit() const { return next_; }

    float radius = 0.9f;  // units from a dot's centre that count as passing it
    glm::vec4 litColor{1, 1, 1, 1};
    std::shared_ptr<const engine::AudioClip> dotClip, doneClip;
    engine::EventList<> OnTraceComplete;

protected:
    void OnEnable() override;

private:
    std::vector<engine::Handle<engine::Transform>> Dots() const;
    void Light(engine::Transform& dot);

    int next_ = 0;
};

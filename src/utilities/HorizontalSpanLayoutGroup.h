#pragma once
// Lays its children out top-down in columns, starting a new column when the next child would run off the bottom.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace utilities {

/// Positions the UI rects of its children (all of them, in sibling order) from its top-left corner, each centred
/// on its slot, and sets its own width to the columns' span. The children are meant to be anchored to the
/// group's top-left corner with a centred pivot. Lays out before the first frame and every frame.
class HorizontalSpanLayoutGroup : public engine::Component {
public:
    static void Describe(engine::Type<HorizontalSpanLayoutGroup>& type) {
        type.Field("spacing", &HorizontalSpanLayoutGroup::spacing)
            .Field("padding", &HorizontalSpanLayoutGroup::padding);
    }

    void UpdateLayout();

    float spacing = 0;
    glm::vec3 padding{0};  // x = left, y = top, z = right, in canvas units

protected:
    void Start() override { UpdateLayout(); }
    void Update() override { UpdateLayout(); }
};

}  // namespace utilities

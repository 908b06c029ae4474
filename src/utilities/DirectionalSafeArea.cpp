/*
 * Converts one side's safe-area inset from window pixels to canvas units and adds it to the
 * panel's size. Prepare must run before Fit, which reads the scale and size it stores.
 */
#include "utilities/DirectionalSafeArea.h"

namespace utilities {

void DirectionalSafeArea::Prepare(engine::UIRect& panel) {
    const glm::vec2 window(engine::Screen::WindowSize());
    const float referenceWidth = referenceResolution.x > 0 ? referenceResolution.x : engine::Screen::Width();
    const float referenceHeight = referenceResolution.y > 0 ? referenceResolution.y : engine::Screen::kHeight;
    const float m = matchWidthOrHeight;
    // With match 1, a window 2160 high and a reference height of 1080 give 2 pixels per unit.
    offset_ = (1 - m) * (window.x / referenceWidth) + m * (window.y / referenceHeight);
    // With point anchors the size delta is the panel's size; it is also what we write back.
    originalPanelSize_ = panel.sizeDelta;
}

void DirectionalSafeArea::Fit(engine::UIRect& panel, const SafeAreaRect& area, glm::vec2 window) {
    // Starting from the remembered size keeps repeated fits from adding up.
    glm::vec2 size = originalPanelSize_;
    switch (type) {
        case Type::Top:
            // At scale 2, a 60 pixel gap above the area adds 30 units.
            size.y += (window.y - (area.y + area.height)) / offset_;
            break;
        case Type::Bottom:
            size.y += area.y / offset_;
            break;
        case Type::Left:
            size.x += area.x / offset_;
            break;
        case Type::Right:
            size.x += (window.x - (area.x + area.width)) / offset_;
            break;
    }
    panel.sizeDelta = size;
}

}  // namespace utilities

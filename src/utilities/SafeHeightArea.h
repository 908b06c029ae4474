#pragma once
// Keeps a panel's vertical span inside the safe area.

#include "engine/data/Type.h"
#include "utilities/SafeAreaPanel.h"

namespace utilities {

/// Sets the y anchors to the safe area's bottom and top; the x anchors stay.
class SafeHeightArea : public SafeMarginPanel {
public:
    static void Describe(engine::Type<SafeHeightArea>&) {}

protected:
    void Fit(engine::UIRect& panel, const SafeAreaRect& area, glm::vec2 window) override {
        FitAxis(panel, area, window, false);
    }
};

}  // namespace utilities

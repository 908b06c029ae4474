#pragma once
// Keeps a panel's horizontal span inside the safe area.

#include "engine/data/Type.h"
#include "utilities/SafeAreaPanel.h"

namespace utilities {

/// Sets the x anchors to the safe area's left and right; the y anchors stay. Its margin is still the bottom one.
class SafeWidthArea : public SafeMarginPanel {
public:
    static void Describe(engine::Type<SafeWidthArea>&) {}

protected:
    void Fit(engine::UIRect& panel, const SafeAreaRect& area, glm::vec2 window) override {
        FitAxis(panel, area, window, true);
    }
};

}  // namespace utilities

#pragma once
// Keeps a panel inside the safe area on both axes or on one.

#include "engine/data/Type.h"
#include "utilities/SafeAreaPanel.h"

namespace utilities {

/// Sets the anchors of the axes its type names to the safe area's span.
class ExtendedSafeArea : public SafeAreaPanel {
public:
    enum class SafeAreaType { FullScreen, Width, Height };

    static void Describe(engine::Type<ExtendedSafeArea>& type) {
        type.Field("safeAreaType", &ExtendedSafeArea::safeAreaType);
    }

    SafeAreaType safeAreaType = SafeAreaType::FullScreen;

protected:
    void Fit(engine::UIRect& panel, const SafeAreaRect& area, glm::vec2 window) override {
        AnchorTo(panel, area, window, safeAreaType != SafeAreaType::Height, safeAreaType != SafeAreaType::Width);
        LogApplied(area, window);
    }
};

}  // namespace utilities

GILVO_ENUM_NAMES(utilities::ExtendedSafeArea::SafeAreaType, "FullScreen", "Width", "Height")

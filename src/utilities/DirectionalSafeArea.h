#pragma once
// Grows a panel on one side by that side's inset, so that it reaches under a cut-out.

#include "engine/data/Type.h"
#include "engine/render/Screen.h"
#include "utilities/SafeAreaPanel.h"

namespace utilities {

/// Enlarges the panel's size, remembered at creation, by the inset of one side in canvas units; the other axis
/// keeps its remembered size. Applies silently.
///
/// Window pixels become canvas units by the virtual screen's scale, taken at creation the way a reference
/// resolution and a width-or-height match give it: the defaults (the virtual screen's own width, 1080, matching
/// the height) are exactly our virtual screen; content may set others.
class DirectionalSafeArea : public SafeAreaPanel {
public:
    enum class Type { Top, Bottom, Left, Right };

    static void Describe(engine::Type<DirectionalSafeArea>& type) {
        type.Field("type", &DirectionalSafeArea::type)
            .Field("referenceResolution", &DirectionalSafeArea::referenceResolution)
            .Field("matchWidthOrHeight", &DirectionalSafeArea::matchWidthOrHeight);
    }

    Type type = Type::Top;
    /// A width of 0 stands for the virtual screen's width at creation.
    glm::vec2 referenceResolution{0, engine::Screen::kHeight};
    /// 0 scales by the width, 1 by the height, in between blends the two.
    float matchWidthOrHeight = 1;

    /// Window pixels per canvas unit, as taken at creation.
    float Offset() const { return offset_; }
    glm::vec2 OriginalPanelSize() const { return originalPanelSize_; }

protected:
    void Prepare(engine::UIRect& panel) override;
    void Fit(engine::UIRect& panel, const SafeAreaRect& area, glm::vec2 window) override;

private:
    float offset_ = 1;
    glm::vec2 originalPanelSize_{0};
};

}  // namespace utilities

GILVO_ENUM_NAMES(utilities::DirectionalSafeArea::Type, "Top", "Bottom", "Left", "Right")

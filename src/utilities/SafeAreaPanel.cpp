/*
 * Drives safe-area panels: Awake finds the rectangle and prepares it, and each update compares the
 * current area with the last one applied. A change goes through ApplySafeArea to the derived
 * class's Fit, and AfterRefresh follows either way.
 */
#include "utilities/SafeAreaPanel.h"

#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"
#include "utilities/TypeNames.h"

namespace utilities {

void SafeAreaPanel::Awake() {
    auto* rect = GetObject().GetComponent<engine::UIRect>();
    if (!rect) {
        platform::Error("{} on {}: its rectangle component (UIRect) is missing", FullTypeName(typeid(*this)),
                        GetObject().Path());
        // Leaves panel_ unset, which turns Update into a no-op.
        return;
    }
    panel_ = engine::Handle<engine::UIRect>(rect);
    // Must precede Refresh, whose first Fit may need what Prepare stores.
    Prepare(*rect);
    Refresh();
}

void SafeAreaPanel::Update() {
    if (panel_) Refresh();
}

void SafeAreaPanel::Refresh() {
    const SafeAreaRect area = GetSafeArea();
    if (area != lastSafeArea_) {
        ApplySafeArea(area);
        lastSafeArea_ = area;
    }
    AfterRefresh();
}

void SafeAreaPanel::ApplySafeArea(const SafeAreaRect& area) {
    if (!panel_) return;
    Fit(*panel_, area, glm::vec2(engine::Screen::WindowSize()));
}

void SafeAreaPanel::AnchorTo(engine::UIRect& panel, const SafeAreaRect& area, glm::vec2 window, bool xAxis,
                             bool yAxis) {
    if (xAxis) {
        // Anchors are fractions of the window: x 50 and width 900 in a window 1000 wide give 0.05
        // and 0.95.
        panel.anchorMin.x = area.x / window.x;
        panel.anchorMax.x = (area.x + area.width) / window.x;
    }
    if (yAxis) {
        panel.anchorMin.y = area.y / window.y;
        panel.anchorMax.y = (area.y + area.height) / window.y;
    }
}

void SafeAreaPanel::LogApplied(const SafeAreaRect& area, glm::vec2 window) const {
    platform::Log("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", GetObject().Name(),
                  area.x, area.y, area.width, area.height, window.x, window.y);
}

void SafeMarginPanel::FitAxis(engine::UIRect& panel, const SafeAreaRect& area, glm::vec2 window, bool xAxis) {
    // Exactly one axis is anchored; false selects y.
    AnchorTo(panel, area, window, xAxis, !xAxis);
    // Kept in window pixels, whichever axis was fitted.
    bottomMargin_ = area.y;
    LogApplied(area, window);
}

void SafeMarginPanel::AfterRefresh() {
    // Called on every refresh, so listeners also receive unchanged margins.
    if (OnBottomMarginChanged) OnBottomMarginChanged(bottomMargin_);
}

}  // namespace utilities

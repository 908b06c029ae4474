#pragma once
// The shared part of the safe-area components: find the panel, compare the safe area each frame, apply changes.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UIRect.h"
#include "utilities/SafeArea.h"

namespace utilities {

/// Base of the components that fit their object's UI rect to the safe area. Refreshes at creation and every frame;
/// without a rect on its object it logs an error once and does nothing.
class SafeAreaPanel : public engine::Component {
public:
    /// Reads the safe area; when any value differs from the one last applied, applies it and remembers it.
    void Refresh();
    /// The platform's current safe area.
    static SafeAreaRect GetSafeArea() { return SafeArea::Get(); }
    /// Fits the panel to `area`; does nothing without a panel.
    void ApplySafeArea(const SafeAreaRect& area);

    const SafeAreaRect& LastSafeArea() const { return lastSafeArea_; }

protected:
    void Awake() override;
    void Update() override;

    /// Called once at creation with the panel found.
    virtual void Prepare(engine::UIRect& /*panel*/) {}
    /// Fits the panel; the window's size in pixels is given.
    virtual void Fit(engine::UIRect& panel, const SafeAreaRect& area, glm::vec2 window) = 0;
    /// Called after every refresh, whether anything changed or not.
    virtual void AfterRefresh() {}

    /// Sets the anchors of one or both axes to the area's span as fractions of the window.
    static void AnchorTo(engine::UIRect& panel, const SafeAreaRect& area, glm::vec2 window, bool xAxis, bool yAxis);
    /// The log line after an anchor fit.
    void LogApplied(const SafeAreaRect& area, glm::vec2 window) const;

private:
    engine::Handle<engine::UIRect> panel_;
    SafeAreaRect lastSafeArea_;  // all zero at first, so the first refresh always applies
};

/// The part the height and width areas share: they fit one axis and report the safe area's bottom every frame.
class SafeMarginPanel : public SafeAreaPanel {
public:
    /// Called after every refresh with the bottom margin, changed or not; may be left unset.
    std::function<void(float)> OnBottomMarginChanged;
    /// The safe area's y, in window pixels, as last applied.
    float BottomMargin() const { return bottomMargin_; }

protected:
    /// Anchors the one axis, takes the margin and logs.
    void FitAxis(engine::UIRect& panel, const SafeAreaRect& area, glm::vec2 window, bool xAxis);
    void AfterRefresh() override;

private:
    float bottomMargin_ = 0;
};

}  // namespace utilities

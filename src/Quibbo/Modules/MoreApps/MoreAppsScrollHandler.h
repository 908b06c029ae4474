/*
 * Holds the scene references, timings and flags that the strip's routines share. The routines form
 * one chain begun by Start, and the public size methods may also be called from outside it.
 */
#pragma once
// The home screen's strip of other apps: shown wide, folded after a moment, then a bouncing arrow invites a tap.

#include <glm/vec2.hpp>

#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "utilities/SingletonComponent.h"

namespace Quibbo::Modules::MoreApps {

/// Builds one tile per more-apps entry once the catalogue is ready, and folds and unfolds the strip.
class MoreAppsScrollHandler : public utilities::SingletonComponent<MoreAppsScrollHandler> {
public:
    static void Describe(engine::Type<MoreAppsScrollHandler>& type) {
        type.Field("moreAppPanel", &MoreAppsScrollHandler::moreAppPanel)
            .Field("moreAppTemplate", &MoreAppsScrollHandler::moreAppTemplate)
            .Field("contentTransform", &MoreAppsScrollHandler::contentTransform)
            .Field("_toggleMoreAppsSizeButton", &MoreAppsScrollHandler::_toggleMoreAppsSizeButton)
            .Field("_arrowImage", &MoreAppsScrollHandler::_arrowImage)
            .Field("_bg", &MoreAppsScrollHandler::_bg)
            .Field("_upArrow", &MoreAppsScrollHandler::_upArrow)
            .Field("_downArrow", &MoreAppsScrollHandler::_downArrow)
            .Field("_initialAnchorPosition", &MoreAppsScrollHandler::_initialAnchorPosition)
            .Field("_initialSizeDelta", &MoreAppsScrollHandler::_initialSizeDelta)
            .Operation("ToggleMoreAppsSize", &MoreAppsScrollHandler::ToggleMoreAppsSize);
    }

    // Counted from the moment the tiles are built and shown, not from the start of the scene.
    static constexpr float kShowSeconds = 3;
    // Serves both as the length of the size tween and as the wait before the button is enabled, so
    // the two stay matched.
    static constexpr float kFoldSeconds = 0.5f;

    void ToggleMoreAppsSize();
    void ShrinkMoreApps();
    void ExtendMoreApps();
    bool IsExtended() const { return _isExtended; }
    bool IsArrowAnimating() const { return _animateArrow; }

    engine::Handle<engine::Object> moreAppPanel;
    // Without the template or `contentTransform` loading stops before the panel is shown; the
    // other handles may be empty, and their step is skipped.
    engine::Handle<engine::Object> moreAppTemplate;
    engine::Handle<engine::UIRect> contentTransform;
    engine::Handle<engine::Button> _toggleMoreAppsSizeButton;
    engine::Handle<engine::Image> _arrowImage;
    engine::Handle<engine::UIRect> _bg;
    std::shared_ptr<const engine::Sprite> _upArrow;
    std::shared_ptr<const engine::Sprite> _downArrow;
    // The folded position and size, which ShrinkMoreApps returns to. 207.5 is half of 415, so in a
    // rect with a centred pivot one horizontal edge stays in place while the height changes. The
    // width of 120 is the same in the extended state.
    glm::vec2 _initialAnchorPosition{0, 207.5f};
    glm::vec2 _initialSizeDelta{120, -415};

protected:
    void Start() override;

private:
    engine::Routine LoadMoreApps();
    engine::Routine WaitToShrinkMoreApps();
    engine::Routine AnimateArrow();
    void MoveBackground(glm::vec2 position, glm::vec2 size);

    // Changed only by ShrinkMoreApps and ExtendMoreApps, so it is false before the first fold
    // whatever size is on screen.
    bool _isExtended = false;
    // Set after the first fold and cleared by a toggle; AnimateArrow runs while it holds.
    bool _animateArrow = false;
};

}  // namespace Quibbo::Modules::MoreApps

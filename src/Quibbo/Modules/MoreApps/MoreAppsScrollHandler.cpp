/*
 * Fills the strip once the catalogue is ready, then drives its size through a chain of routines.
 * LoadMoreApps builds and shows the tiles and starts WaitToShrinkMoreApps, which folds the strip,
 * enables the button and starts AnimateArrow. From then on ToggleMoreAppsSize switches between the
 * two sizes.
 */
#include "Quibbo/Modules/MoreApps/MoreAppsScrollHandler.h"

#include "Quibbo/Analytics.h"
#include "Quibbo/Log.h"
#include "Quibbo/Modules/MoreApps/MoreAppsHandler.h"
#include "Quibbo/Modules/MoreApps/PromotedLink.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Quibbo::Modules::MoreApps {

void MoreAppsScrollHandler::Start() {
    if (moreAppPanel) moreAppPanel->SetActive(false);
    StartRoutine(LoadMoreApps());
}

engine::Routine MoreAppsScrollHandler::LoadMoreApps() {
    const auto holder = MoreAppsHandler::Instance();
    if (!holder) co_return;
    // There is no time limit: a refresh that finishes late still fills the strip, and until then
    // the panel stays hidden.
    const engine::Wait ready = engine::Until([holder] { return !holder || holder->CanShowMoreApps(); });
    co_await ready;
    // Readiness is a flag kept apart from the list, and the list is dereferenced below, so it gets
    // a wait of its own.
    const engine::Wait listed = engine::Until([holder] { return !holder || holder->GetMoreApps().has_value(); });
    co_await listed;
    if (!holder || !moreAppTemplate || !contentTransform) co_return;
    BuildMoreAppTiles(
        *this, *moreAppTemplate, contentTransform->GetTransform(), *holder->GetMoreApps(), [](const MoreApp& app) {
            Log::Print("Store link: " + app.storeLink);
            OpenStoreLink(app.storeLink);
            Analytics::LogEvent("more_apps", {{"store_link", app.storeLink}, {"location", "home_screen_scroll"}});
        });
    if (moreAppPanel) moreAppPanel->SetActive(true);
    if (_toggleMoreAppsSizeButton) {
        // A tap before the first fold is over would start a second tween on the same background.
        _toggleMoreAppsSizeButton->SetInteractable(false);
        engine::Handle<MoreAppsScrollHandler> self(this);
        _toggleMoreAppsSizeButton->onClick.AddListener([self] {
            if (self) self->ToggleMoreAppsSize();
        });
    }
    StartRoutine(WaitToShrinkMoreApps());
}

engine::Routine MoreAppsScrollHandler::WaitToShrinkMoreApps() {
    co_await engine::Seconds(kShowSeconds);
    ShrinkMoreApps();
    co_await engine::Seconds(kFoldSeconds);
    if (_toggleMoreAppsSizeButton) _toggleMoreAppsSizeButton->SetInteractable(true);
    _animateArrow = true;
    StartRoutine(AnimateArrow());
}

engine::Routine MoreAppsScrollHandler::AnimateArrow() {
    constexpr float kDip = -10, kLeg = 0.1f;
    constexpr int kLegs = 4;
    // The flag is read once a pass, so clearing it lets a running bounce finish.
    while (_animateArrow) {
        if (_arrowImage) {
            engine::Handle<engine::UIRect> arrow(_arrowImage->GetObject().GetComponent<engine::UIRect>());
            if (arrow) {
                tween::To(
                    &*arrow, [arrow] { return arrow ? arrow->anchoredPosition.y : 0.f; },
                    [arrow](float y) {
                        if (arrow) arrow->anchoredPosition.y = y;
                    },
                    kDip, kLeg)
                    .Loops(kLegs, tween::LoopType::Yoyo);
            }
        }
        co_await engine::Seconds(1);
    }
}

// Position and size travel as one vec4 (x, y and z, w), so a single tween keeps them in step. The
// handle is tested on each access because the rect may go away before the tween ends.
void MoreAppsScrollHandler::MoveBackground(glm::vec2 position, glm::vec2 size) {
    if (!_bg) return;
    engine::Handle<engine::UIRect> bg = _bg;
    tween::To(
        &*bg, [bg] { return bg ? glm::vec4(bg->anchoredPosition, bg->sizeDelta) : glm::vec4(0); },
        [bg](const glm::vec4& v) {
            if (!bg) return;
            bg->anchoredPosition = {v.x, v.y};
            bg->sizeDelta = {v.z, v.w};
        },
        glm::vec4(position, size), kFoldSeconds);
}

void MoreAppsScrollHandler::ShrinkMoreApps() {
    if (_arrowImage) _arrowImage->sprite = _downArrow;
    MoveBackground(_initialAnchorPosition, _initialSizeDelta);
    _isExtended = false;
}

void MoreAppsScrollHandler::ExtendMoreApps() {
    if (_arrowImage) _arrowImage->sprite = _upArrow;
    MoveBackground({0, 0}, {120, 0});
    _isExtended = true;
}

void MoreAppsScrollHandler::ToggleMoreAppsSize() {
    // Later toggles do not restart the arrow.
    _animateArrow = false;
    // After the automatic fold `_isExtended` is false, so the first tap on the button extends the
    // strip.
    if (_isExtended)
        ShrinkMoreApps();
    else
        ExtendMoreApps();
}

}  // namespace Quibbo::Modules::MoreApps

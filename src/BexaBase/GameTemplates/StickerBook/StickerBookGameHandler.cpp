/*
 * Shows the stickers one screenful at a time as a strip of buttons and pages through them.
 * `InitializeGame` comes first: it measures how many buttons fit, and paging moves the start index
 * by that number. Each page change goes through `ShowElements`, which destroys the old buttons and
 * makes new ones from the sticker data. The list of visible buttons holds the current page only,
 * and `UpdateParents` works on that list.
 */
#include "BexaBase/GameTemplates/StickerBook/StickerBookGameHandler.h"

#include <cmath>

#include "BexaBase/GameTemplates/StickerBook/StickerBookSpawnable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"

namespace BexaBase::GameTemplates::StickerBook {

namespace {
/// The drawn width of an object's sprite in world units: a sliced sprite's set size, else the sprite's own.
float DrawnWidth(const engine::Object& o) {
    const auto* sprite = o.GetComponent<engine::SpriteRenderer>();
    if (!sprite) return 0;
    // A sprite 2 units wide with no set size, under a scale of -0.5, is drawn 1 wide; the absolute
    // value keeps mirrored objects from giving a negative width. Without a sprite the width is 0.
    const float width = sprite->size.x > 0 ? sprite->size.x : (sprite->sprite ? sprite->sprite->Size().x : 0);
    return width * std::abs(o.GetTransform().LossyScale().x);
}
}  // namespace

void StickerBookGameHandler::Describe(engine::Type<StickerBookGameHandler>& type) {
    type.Field("spawnableUIButton", &StickerBookGameHandler::spawnableUIButton)
        .Field("_backgrounds", &StickerBookGameHandler::_backgrounds)
        .Field("stickersData", &StickerBookGameHandler::stickersData)
        .Field("scrollView", &StickerBookGameHandler::scrollView)
        .Field("_contentPanel", &StickerBookGameHandler::_contentPanel)
        .Field("_viewPortPanel", &StickerBookGameHandler::_viewPortPanel)
        .Field("_startIndex", &StickerBookGameHandler::_startIndex)
        .Field("onStickerPlacedEvent", &StickerBookGameHandler::onStickerPlacedEvent)
        .Operation("InitializeGame", &StickerBookGameHandler::InitializeGame)
        .Operation("ShowElements", &StickerBookGameHandler::ShowElements)
        .Operation("OnPreviousClick", &StickerBookGameHandler::OnPreviousClick)
        .Operation("OnNextClick", &StickerBookGameHandler::OnNextClick)
        .Operation("OpenScrollView", &StickerBookGameHandler::OpenScrollView)
        .Operation("CloseScrollView", &StickerBookGameHandler::CloseScrollView)
        .Operation("UpdateParents", &StickerBookGameHandler::UpdateParents)
        .Operation("TakeScreenShot", &StickerBookGameHandler::TakeScreenShot);
}

// A viewport 10 wide and buttons 3 wide give floor(3.33) = 3 per screen. Without a button, or with
// one of no width, the count is 1, which also avoids dividing by zero.
void StickerBookGameHandler::InitializeGame() {
    _selectionItemWidth = spawnableUIButton ? DrawnWidth(*spawnableUIButton) : 0;
    const float viewport = _viewPortPanel ? DrawnWidth(_viewPortPanel->GetObject()) : 0;
    // A button wider than the strip still shows alone rather than never.
    _numberOfItemsToBeInScreen =
        _selectionItemWidth > 0 ? std::max(1, int(std::floor(viewport / _selectionItemWidth))) : 1;
    ShowElements(_startIndex);
}

// Shows the stickers from `start` up to one screenful on, cut off at the end of the data: with 10
// stickers and 4 to a screen, a start of 8 shows 8 and 9. Without sticker data it returns early
// and the present buttons stay.
void StickerBookGameHandler::ShowElements(int start) {
    if (stickersData.empty()) return;
    for (auto& shown : _currentVisibleSelectionItems)
        if (shown) {
            // Hidden first, so the old button is out of sight whenever `Destroy` takes effect.
            shown->SetActive(false);
            Destroy(*shown);
        }
    _currentVisibleSelectionItems.clear();
    if (!spawnableUIButton) return;
    const int end = std::min(int(stickersData.size()), start + _numberOfItemsToBeInScreen);
    for (int i = std::max(0, start); i < end; ++i) {
        engine::Object& button = Instantiate(*spawnableUIButton, _contentPanel.TryGet());
        // Clears the position and rotation that the copy brought along from the template button.
        button.GetTransform().SetPosition(glm::vec3(0));
        button.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
        if (auto* spawnable = button.GetComponent<StickerBookSpawnable>())
            spawnable->SetTemplateAndSprite(stickersData[size_t(i)].stickerIcon, _backgrounds,
                                            stickersData[size_t(i)].stickerTemplate);
        _currentVisibleSelectionItems.emplace_back(&button);
    }
}

// With 10 stickers and 4 to a screen the start goes 0, 4, 8, and then 12 is past the end and wraps
// to 0.
void StickerBookGameHandler::OnNextClick() {
    _startIndex += _numberOfItemsToBeInScreen;
    if (_startIndex >= int(stickersData.size())) _startIndex = 0;
    ShowElements(_startIndex);
}

// With 10 stickers and 4 to a screen, going back from 0 gives -4 and so jumps to 6, showing 6 to
// 9; the next steps are 2 and then 6 again. With fewer stickers than fit, the `max` holds the
// start at 0.
void StickerBookGameHandler::OnPreviousClick() {
    _startIndex -= _numberOfItemsToBeInScreen;
    // The last screenful, not the last page boundary.
    if (_startIndex < 0) _startIndex = std::max(0, int(stickersData.size()) - _numberOfItemsToBeInScreen);
    ShowElements(_startIndex);
}

void StickerBookGameHandler::PlayStrip(const std::string& animation) {
    if (!scrollView) return;
    // The object may carry several animations, so the id is passed to each of them.
    for (auto* tween : scrollView->GetComponents<engine::TweenAnimation>()) tween->PlayById(animation);
}

// The ids are plain text and have to match those set on the scroll view's animations.
void StickerBookGameHandler::OpenScrollView() { PlayStrip("back"); }
void StickerBookGameHandler::CloseScrollView() { PlayStrip("move"); }

void StickerBookGameHandler::UpdateParents() {
    for (auto& shown : _currentVisibleSelectionItems)
        if (shown)
            if (auto* spawnable = shown->GetComponent<StickerBookSpawnable>()) spawnable->SetParent();
}

// Counts up before returning, so each caller gets a higher order than the one before it: after 7
// comes 8.
int StickerBookGameHandler::UpdateSortingGroup() { return ++_sortingOrder; }

}  // namespace BexaBase::GameTemplates::StickerBook

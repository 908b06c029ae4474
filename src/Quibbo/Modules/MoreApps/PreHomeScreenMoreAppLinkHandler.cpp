/*
 * Drives three components of one screen that share no state with each other. The link handler
 * starts a catalogue refresh, waits on cache_ for the entries, then gives each button a picture
 * and a tap that passes a connection check before the store link is tried. The scrolling list runs
 * an endless per-frame routine, which the scroll listener pauses and a timed routine releases. The
 * play button is sized once, a frame after start, from the width the list leaves free.
 */
#include "Quibbo/Modules/MoreApps/PreHomeScreenMoreAppLinkHandler.h"

#include <fmt/format.h>
#include <algorithm>

#include "Quibbo/Analytics.h"
#include "Quibbo/Log.h"
#include "Quibbo/Modules/MoreApps/PromotedLink.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace Quibbo::Modules::MoreApps {

// The buttons ------------------------------------------------------------------------------------------------------

void PreHomeScreenMoreAppLinkHandler::Awake() {
    if (moreAppButtonsPanel) moreAppButtonsPanel->SetActive(false);
    // Both routines start together; LoadMoreApps follows the refresh through the state of cache_,
    // not by awaiting CheckVersion itself.
    StartRoutine(cache_.CheckVersion());
    StartRoutine(LoadMoreApps());
}

std::shared_ptr<const engine::Sprite> PreHomeScreenMoreAppLinkHandler::LoadSprite(const std::string& spriteName) {
    return CatalogueCache::LoadSprite(LocalPath + spriteName);
}

engine::Routine PreHomeScreenMoreAppLinkHandler::LoadMoreApps() {
    engine::Handle<PreHomeScreenMoreAppLinkHandler> self(this);
    const engine::Wait ready = engine::Until([self] { return !self || self->cache_.Ready(); });
    co_await ready;
    const engine::Wait listed = engine::Until([self] { return !self || self->cache_.MoreApps().has_value(); });
    co_await listed;
    const auto& apps = *cache_.MoreApps();
    for (const auto& app : apps) Log::Print("Current link: " + app.storeLink);
    // The shorter of the two lists sets the count: with 4 buttons and 3 apps, buttons 0 to 2 are
    // filled and the last keeps what it had. Entry i belongs to button i, so an empty button
    // handle uses up its app.
    for (size_t i = 0; i < buttons.size() && i < apps.size(); ++i) {
        if (!buttons[i]) continue;
        if (auto* image = buttons[i]->GetObject().GetComponent<engine::Image>())
            image->sprite = LoadSprite(apps[i].spriteName);
        // ShowInternetIssue can run this filling again; without the removal a second run would
        // leave two listeners and one tap would act twice.
        buttons[i]->onClick.RemoveAllListeners();
        // The entry is captured by value, so the tap does not depend on the catalogue's vector
        // staying as it is.
        buttons[i]->onClick.AddListener([app = apps[i]] { Tap(app); });
    }
    if (moreAppButtonsPanel) moreAppButtonsPanel->SetActive(true);
}

void PreHomeScreenMoreAppLinkHandler::Tap(const MoreApp& app) {
    // The button clicks by itself; with no connection the store would not open.
    if (!PluginManager::HasInternetConnection([] {
            if (PluginManager::Instance) PluginManager::Instance->ShowNoInternetPopUp();
        }))
        return;
    OpenStoreLink(app.storeLink);
    // Counts taps made with a connection, not opened pages: OpenStoreLink reports nothing back, so
    // the event is logged whatever the gate's outcome.
    Analytics::LogEvent("prehomescreen_more_apps",
                        {{"store_link", app.storeLink}, {"location", "prehomescreen_more_apps_buttons"}});
}

void PreHomeScreenMoreAppLinkHandler::ShowInternetIssue() {
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    if (!PluginManager::HasInternetConnection([] {
            if (PluginManager::Instance) PluginManager::Instance->ShowNoInternetPopUp();
        }))
        return;
    StartRoutine(cache_.CheckVersion());
    StartRoutine(LoadMoreApps());
}

// The list that scrolls by itself -----------------------------------------------------------------------------------

void MoreAppsAutoScroll::Start() {
    if (!scrollRect) return;
    // Gives the first reported change a real position to be measured from, instead of the field's
    // default of 1.
    lastScrollPos = scrollRect->NormalizedPosition().y;
    engine::Handle<MoreAppsAutoScroll> self(this);
    scrollRect->onValueChanged.AddListener([self](glm::vec2 position) {
        if (self) self->OnScrollValueChanged(position);
    });
    StartRoutine(AutoScrollRoutine());
}

engine::Routine MoreAppsAutoScroll::AutoScrollRoutine() {
    while (true) {
        if (scrollRect && !userInteracting) {
            const float dt = float(Time().deltaTime);
            // At speed 0.1 and a frame of 0.02 s a step is 0.002, so 0.5 becomes 0.498 going down
            // and a full pass takes about 10 seconds. The clamp makes y land exactly on 0 or 1,
            // which the turning tests below rely on.
            const float y =
                std::clamp(scrollRect->NormalizedPosition().y + scrollDirection * autoScrollSpeed * dt, 0.f, 1.f);
            // Must enclose the call, since the listener can run inside it. A step of 0.002 is
            // above kChangeThreshold and would otherwise pause the list.
            stepping_ = true;
            scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, y});
            stepping_ = false;
            lastScrollPos = y;
            if (y <= 0) scrollDirection = 1;
            if (y >= 1) scrollDirection = -1;
        }
        co_await engine::Seconds(0);
    }
}

void MoreAppsAutoScroll::OnScrollValueChanged(glm::vec2 position) {
    const float diff = position.y - lastScrollPos;
    // Stored before the early return, so each difference is between two successive reports and
    // ignored small changes do not add up.
    lastScrollPos = position.y;
    // Its own steps are not a finger's: only a change it did not make pauses the list.
    if (stepping_ || std::abs(diff) <= kChangeThreshold) return;
    // The list goes on the way it was pushed: a change of +0.05 while moving at -1 turns the
    // direction to 1.
    if (diff > 0 && scrollDirection < 0) scrollDirection = 1;
    if (diff < 0 && scrollDirection > 0) scrollDirection = -1;
    userInteracting = true;
    // Restarts the rest from the latest change; an earlier timer left running would clear
    // userInteracting too soon.
    if (resume_) StopRoutine(resume_);
    resume_ = StartRoutine(ResumeAutoScroll());
}

engine::Routine MoreAppsAutoScroll::ResumeAutoScroll() {
    co_await engine::Seconds(kRestSeconds);
    userInteracting = false;
}

// The play button --------------------------------------------------------------------------------------------------

float MoreAppsScreenHandler::PlayButtonSide(float canvasHeight, float freeWidth) {
    // For a height of 1080, a free width of 1200 gives 540 and one of 600 gives 400. A free width
    // of 90 gives 60, which the minimum raises to 110, as it does for a zero or negative width.
    const float side = freeWidth > canvasHeight ? canvasHeight / 2 : 2 * freeWidth / 3;
    // The screen's only way home keeps a finger's size even when the list leaves no room beside it.
    return std::max(side, kMinButton);
}

void MoreAppsScreenHandler::Start() { StartRoutine(LayOut()); }

engine::Routine MoreAppsScreenHandler::LayOut() {
    // The canvas has its size once the first frame's layout has run.
    co_await engine::Seconds(0);
    if (!canvas || !moreAppsPanel || !playButton) co_return;
    const float width = canvas->Rect().size.x, height = canvas->Rect().size.y;
    const float panelX = moreAppsPanel->anchoredPosition.x, panelWidth = moreAppsPanel->Rect().size.x;
    Log::Print(fmt::format("screen width: {0}, position: {1}, width: {2}", width, panelX, panelWidth));
    // Takes panelX as the list's left edge: 2000 wide, list at 100 and 1200 wide, leaves 700.
    const float free = width - panelX - panelWidth;
    const float side = PlayButtonSide(height, free);
    playButton->sizeDelta = {side, side};
    // The middle of the free strip, counted from the canvas centre: with 700 free of 2000 the
    // strip runs from 300 to 1000, and (2000 - 700) / 2 is 650.
    playButton->anchoredPosition = {(width - free) / 2, 0};
}

void MoreAppsScreenHandler::GoToHomeScreen() {
    if (!PluginManager::Instance) return;
    PluginManager::Instance->SwitchScene(GameScenes::HomeScene, nullptr, {});
}

}  // namespace Quibbo::Modules::MoreApps

/*
 * Runs a promotional panel and the small rotating button that opens it. A tap on that button
 * reaches the panel through the static Instance, which the first handler to start claims. Opening
 * hides the banner ad, marks the panel as the current popup and, the first time, plays a scroll
 * tour; closing undoes this and brings the banner back except on the home scene. Link buttons are
 * wired once at start, and their taps go to OpenStoreLink.
 */
#include "Quibbo/Modules/OtherBrandMoreApps/DovuPlusMoreAppsHandler.h"

#include <algorithm>

#include "Quibbo/Log.h"
#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/Modules/MoreApps/PromotedLink.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace Quibbo::Modules::OtherBrandMoreApps {

using Back = SystemBack::Scripts::SystemBackHandler;

engine::Handle<DovuPlusMoreAppsHandler> DovuPlusMoreAppsHandler::Instance;

// Listeners are added without removing earlier ones, so call this once for a given set of buttons;
// a second call would make each tap act twice. Entries without a button are skipped.
void SetUpLinkButtons(const std::vector<MoreAppsLinkData>& links) {
    for (const auto& link : links) {
        if (!link.MoreAppButton) continue;
        if (link.ChangeSprite)
            if (auto* image = link.MoreAppButton->GetObject().GetComponent<engine::Image>())
                image->sprite = link.DefaultSprite;
        // The button clicks by itself; the store page is a grown-up's, behind the gate.
        link.MoreAppButton->onClick.AddListener([store = link.GPStoreLink] { MoreApps::OpenStoreLink(store); });
    }
}

// The panel --------------------------------------------------------------------------------------------------------

void DovuPlusMoreAppsHandler::Start() {
    // A later handler leaves Instance and the back key's closer alone but still wires its own
    // links below.
    if (!Instance) {
        Instance = engine::Handle<DovuPlusMoreAppsHandler>(this);
        // On a screen's own objects it stays for the run; on the app's root it already does.
        if (!GetTransform().Parent()) KeepAcrossScenes(GetObject());
        // The back key closes the panel when it is the open popup.
        Back::SetPopUpCloser(Back::PopUps::DovuMoreApps, [] {
            if (Instance) Instance->HideMoreApps();
        });
    }
    SetUpLinkButtons(_moreAppsLinks);
}

void DovuPlusMoreAppsHandler::OnDestroy() {
    // Only the handler that holds Instance clears it, so destroying a second one leaves the first
    // reachable, and after a reset the next to start can claim it.
    if (Instance && &*Instance == this) Instance.Reset();
}

void DovuPlusMoreAppsHandler::ShowMoreApps() {
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    if (AdsHandler::Instance) AdsHandler::Instance->HideBannerAd();
    if (panel) panel->GetObject().SetActive(true);
    Back::SetCurrentPopUp(Back::PopUps::DovuMoreApps, nullptr);
    engine::Handle<DovuPlusMoreAppsHandler> self(this);
    // Added at each opening and taken off in HideMoreApps, so the two must stay paired. That
    // removal clears every listener on the button, including one added elsewhere.
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self) self->HideMoreApps();
        });
    // Set before the routine starts, so reopening the panel during the tour does not launch a
    // second one.
    if (!hasScrolled) {
        hasScrolled = true;
        StartRoutine(AutoScrollPingPong());
    }
}

void DovuPlusMoreAppsHandler::HideMoreApps() {
    Back::SetCurrentPopUp(Back::PopUps::None, nullptr);
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    // The popup mark is cleared and the click sounds even when the panel is already closed; the
    // rest needs it open. IsOpen also checks the panel handle, which is used unguarded further
    // down.
    if (!IsOpen()) return;
    const engine::Scene* scene = ActiveScene();
    const std::string name = scene ? scene->Name() : "";
    // With no active scene the name is empty, which counts as not being home, so the banner is
    // scheduled to return.
    if (name != "Scene1_HomeScene") {
        engine::Handle<DovuPlusMoreAppsHandler> self(this);
        tween::DelayedCall(this, kBannerDelay, [self] {
            if (self) self->ShowBannerAds();
        });
        platform::Log("{}", name);
    } else if (AdsHandler::Instance) {
        AdsHandler::Instance->HideBannerAd();
    }
    panel->GetObject().SetActive(false);
    // Back to 1, the end from which the tour also starts, so the next opening begins there.
    if (scrollRect) scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 1});
    if (closeButton) closeButton->onClick.RemoveAllListeners();
}

void DovuPlusMoreAppsHandler::ShowBannerAds() {
    if (AdsHandler::Instance) AdsHandler::Instance->ShowBannerAd();
    platform::Log("Other brand's panel closed: the banner shows again");
}

// Scrolls from 1 to 0, pauses and returns, taking about 4.5 seconds with the defaults (2 + 0.5 +
// 2). The touch blocker is active for the whole run.
engine::Routine DovuPlusMoreAppsHandler::AutoScrollPingPong() {
    if (!scrollRect) co_return;
    if (touchBlocker) touchBlocker->SetActive(true);
    // Saved before they are overridden, so the content's own settings can be put back once the
    // tour ends.
    const bool inertia = scrollRect->inertia;
    const auto movement = scrollRect->movementType;
    scrollRect->inertia = false;
    scrollRect->movementType = engine::ScrollMovement::Clamped;
    scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 1});
    co_await ScrollTo(0);
    co_await engine::Seconds(pauseTime);
    co_await ScrollTo(1);
    // The view may have gone during the waits, hence the new check; the blocker is lifted either
    // way.
    if (scrollRect) {
        scrollRect->inertia = inertia;
        scrollRect->movementType = movement;
    }
    if (touchBlocker) touchBlocker->SetActive(false);
}

engine::Routine DovuPlusMoreAppsHandler::ScrollTo(float target) {
    if (!scrollRect) co_return;
    const float start = scrollRect->NormalizedPosition().y;
    float elapsed = 0;
    // A duration of zero skips the loop, and with it the division; the line after the loop then
    // jumps straight to the target.
    while (elapsed < scrollDuration && scrollRect) {
        elapsed += float(Time().deltaTime);
        // Linear over time: from 1 to 0 in 2 seconds, 0.5 seconds in gives 0.75.
        const float y = start + (target - start) * std::clamp(elapsed / scrollDuration, 0.f, 1.f);
        scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, y});
        co_await engine::Seconds(0);
    }
    if (scrollRect) scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, target});
}

// The rotating button ----------------------------------------------------------------------------------------------

bool DovuPlusMoreAppButton::IsSceneExcluded() const {
    const engine::Scene* scene = ActiveScene();
    const std::string name = scene ? scene->Name() : "";
    const auto it = PluginManager::SceneDictionary.find(name);
    const int index = it == PluginManager::SceneDictionary.end() ? -1 : it->second;
    const auto& names = engine::EnumNames<GameScenes>::names;
    // An unknown scene (-1), an index outside the names, or index 5 counts as not excluded, so the
    // button shows. The test must precede the cast and the array access below, which need a valid
    // index.
    if (index < 0 || index >= int(std::size(names)) || index == 5) {
        platform::Log(":warning: Scene '{0}' (index {1}) not found in Scenes enum — skipping exclusion check.", name,
                      index);
        return false;
    }
    // The same index serves as the enum's value and as the position in names, so the dictionary
    // must agree with both.
    const auto value = GameScenes(index);
    const bool excluded =
        std::find(excludedSceneEnums.begin(), excludedSceneEnums.end(), value) != excludedSceneEnums.end();
    if (excluded)
        platform::Log("🚫: Scene excluded: '{0}' (Enum: {1})", name, names[size_t(index)]);
    else
        platform::Log(":white_check_mark: Scene allowed: '{0}' (Enum: {1})", name, names[size_t(index)]);
    return excluded;
}

void DovuPlusMoreAppButton::OnEnable() {
    if (_DovuMoreAppsButton) _DovuMoreAppsButton->GetObject().SetActive(!IsSceneExcluded());
}

void DovuPlusMoreAppButton::Start() {
    if (_DovuMoreAppsButton)
        _DovuMoreAppsButton->onClick.AddListener([] {
            // Instance is looked up at the tap, so the button may be set up before the handler
            // starts; with no handler a tap does nothing.
            if (DovuPlusMoreAppsHandler::Instance) DovuPlusMoreAppsHandler::Instance->ShowMoreApps();
        });
    if (adImage) {
        // Without adImage rect stays empty, and AutoChange then passes over each turn.
        rect = engine::Handle<engine::UIRect>(adImage->GetObject().GetComponent<engine::UIRect>());
        if (!ads.empty()) adImage->sprite = ads[0];
    }
    StartRoutine(AutoChange());
}

engine::Routine DovuPlusMoreAppButton::AutoChange() {
    while (true) {
        // Waiting comes first, so the continue below still passes through a wait and the loop does
        // not spin within one frame.
        co_await engine::Seconds(changeDelay);
        if (!rect || !adImage || ads.empty()) continue;
        // Read anew each turn and restored exactly at its end, so repeated slides do not drift.
        const glm::vec2 start = rect->anchoredPosition;
        const glm::vec2 left = start - glm::vec2(slideOffset, 0);
        for (float t = 0; t < slideTime; t += float(Time().deltaTime)) {
            rect->anchoredPosition = start + (left - start) * std::clamp(t / slideTime, 0.f, 1.f);
            co_await engine::Seconds(0);
            if (!rect) co_return;
        }
        if (canvasGroup) canvasGroup->alpha = 0;
        // Wraps round: three pictures go 0, 1, 2, 0, and a single one slides out and back in as
        // itself.
        index = (index + 1) % int(ads.size());
        adImage->sprite = ads[size_t(index)];
        // Placed on the opposite side, so the next picture enters from the right after the last
        // one left to the left.
        rect->anchoredPosition = start + glm::vec2(slideOffset, 0);
        if (canvasGroup) canvasGroup->alpha = 1;
        for (float t = 0; t < slideTime; t += float(Time().deltaTime)) {
            // Moves by a share of the distance still left, not of the whole, so the pace is
            // uneven: 150 away with slideTime 0.25, t = 0.05 covers 20% and leaves 120, then t =
            // 0.1 covers 40% and leaves 72.
            rect->anchoredPosition += (start - rect->anchoredPosition) * std::clamp(t / slideTime, 0.f, 1.f);
            co_await engine::Seconds(0);
            if (!rect) co_return;
        }
        // The loop ends without a step at the full share, so the exact resting place is set here.
        rect->anchoredPosition = start;
    }
}

}  // namespace Quibbo::Modules::OtherBrandMoreApps

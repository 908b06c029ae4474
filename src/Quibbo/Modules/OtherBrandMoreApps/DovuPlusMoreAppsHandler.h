#pragma once
// The other brand's apps: a panel of fixed store-link buttons that scrolls through itself on its first opening, the
// small button with rotating pictures that opens it, and the selection screen's fixed row of store links.

#include <vector>

#include "Quibbo/Modules/SceneLoadingHandler/GameScenes.h"
#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRect.h"

namespace Quibbo::Modules::OtherBrandMoreApps {

/// One fixed store-link button: its picture (when `ChangeSprite`) and its link, set in content.
struct MoreAppsLinkData {
    static void Describe(engine::Type<MoreAppsLinkData>& type) {
        type.Field("MoreAppButton", &MoreAppsLinkData::MoreAppButton)
            .Field("ChangeSprite", &MoreAppsLinkData::ChangeSprite)
            .Field("DefaultSprite", &MoreAppsLinkData::DefaultSprite)
            .Field("GPStoreLink", &MoreAppsLinkData::GPStoreLink);
    }
    engine::Handle<engine::Button> MoreAppButton;
    bool ChangeSprite = false;
    std::shared_ptr<const engine::Sprite> DefaultSprite;
    std::string GPStoreLink;
};

/// Sets each link button's picture and its tap (the store page, behind the parental gate).
void SetUpLinkButtons(const std::vector<MoreAppsLinkData>& links);

/// The other brand's panel, kept across scenes; the back key closes it.
class DovuPlusMoreAppsHandler : public engine::Component {
public:
    static void Describe(engine::Type<DovuPlusMoreAppsHandler>& type) {
        type.Field("closeButton", &DovuPlusMoreAppsHandler::closeButton)
            .Field("panel", &DovuPlusMoreAppsHandler::panel)
            .Field("_moreAppsLinks", &DovuPlusMoreAppsHandler::_moreAppsLinks)
            .Field("scrollRect", &DovuPlusMoreAppsHandler::scrollRect)
            .Field("touchBlocker", &DovuPlusMoreAppsHandler::touchBlocker)
            .Field("scrollDuration", &DovuPlusMoreAppsHandler::scrollDuration)
            .Field("pauseTime", &DovuPlusMoreAppsHandler::pauseTime)
            .Operation("ShowMoreApps", &DovuPlusMoreAppsHandler::ShowMoreApps)
            .Operation("HideMoreApps", &DovuPlusMoreAppsHandler::HideMoreApps);
    }

    static constexpr float kBannerDelay = 0.5f;

    /// The first handler that started.
    static engine::Handle<DovuPlusMoreAppsHandler> Instance;

    void ShowMoreApps();
    void HideMoreApps();
    void ShowBannerAds();
    bool HasScrolled() const { return hasScrolled; }
    bool IsOpen() const { return panel && panel->GetObject().ActiveSelf(); }

    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Transform> panel;
    std::vector<MoreAppsLinkData> _moreAppsLinks;
    engine::Handle<engine::ScrollView> scrollRect;
    engine::Handle<engine::Object> touchBlocker;
    float scrollDuration = 2;
    float pauseTime = 0.5f;
    bool hasScrolled = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine AutoScrollPingPong();
    engine::Routine ScrollTo(float target);
};

/// A small button whose picture slides to the next of its set every few seconds; a tap opens the panel.
class DovuPlusMoreAppButton : public engine::Component {
public:
    static void Describe(engine::Type<DovuPlusMoreAppButton>& type) {
        type.Field("_DovuMoreAppsButton", &DovuPlusMoreAppButton::_DovuMoreAppsButton)
            .Field("adImage", &DovuPlusMoreAppButton::adImage)
            .Field("ads", &DovuPlusMoreAppButton::ads)
            .Field("changeDelay", &DovuPlusMoreAppButton::changeDelay)
            .Field("slideTime", &DovuPlusMoreAppButton::slideTime)
            .Field("slideOffset", &DovuPlusMoreAppButton::slideOffset)
            .Field("canvasGroup", &DovuPlusMoreAppButton::canvasGroup)
            .Field("excludedSceneEnums", &DovuPlusMoreAppButton::excludedSceneEnums);
    }

    bool IsSceneExcluded() const;
    int Index() const { return index; }

    engine::Handle<engine::Button> _DovuMoreAppsButton;
    engine::Handle<engine::Image> adImage;
    std::vector<std::shared_ptr<const engine::Sprite>> ads;
    float changeDelay = 2;
    float slideTime = 0.25f;
    float slideOffset = 150;
    int index = 0;
    engine::Handle<engine::UIRect> rect;
    engine::Handle<engine::FadeGroup> canvasGroup;
    std::vector<GameScenes> excludedSceneEnums;

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine AutoChange();
};

/// The selection screen's fixed row of store-link buttons.
class MoreAppLinksHandler : public engine::Component {
public:
    static void Describe(engine::Type<MoreAppLinksHandler>& type) {
        type.Field("_moreAppsLinks", &MoreAppLinksHandler::_moreAppsLinks);
    }
    std::vector<MoreAppsLinkData> _moreAppsLinks;

protected:
    void Start() override { SetUpLinkButtons(_moreAppsLinks); }
};

}  // namespace Quibbo::Modules::OtherBrandMoreApps

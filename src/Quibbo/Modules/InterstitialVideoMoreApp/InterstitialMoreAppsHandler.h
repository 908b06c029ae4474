#pragma once
// The video panel offered after an interstitial: one of the brand's other apps with its film, icon and name, and a
// download button behind the parental gate.

#include "Quibbo/Modules/MoreApps/CatalogueCache.h"
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "utilities/SingletonComponent.h"

namespace Quibbo::Modules::InterstitialVideoMoreApp {

/// Holds the video catalogue for the whole run (its object survives scene loads, so the panel shows over the screen
/// the child arrives at), loads a random entry into the panel and shows and hides it.
class InterstitialMoreAppsHandler : public utilities::SingletonComponent<InterstitialMoreAppsHandler> {
public:
    static void Describe(engine::Type<InterstitialMoreAppsHandler>& type) {
        type.Field("videoPlayer", &InterstitialMoreAppsHandler::videoPlayer)
            .Field("iconImage", &InterstitialMoreAppsHandler::iconImage)
            .Field("appNameText", &InterstitialMoreAppsHandler::appNameText)
            .Field("downloadButton", &InterstitialMoreAppsHandler::downloadButton)
            .Field("moreAppsPanelAnimator", &InterstitialMoreAppsHandler::moreAppsPanelAnimator)
            .Field("keepAdsLoadedAlways", &InterstitialMoreAppsHandler::keepAdsLoadedAlways)
            .Operation("ShowMoreApps", &InterstitialMoreAppsHandler::ShowMoreApps)
            .Operation("HideMoreApps", &InterstitialMoreAppsHandler::HideMoreApps)
            .Operation("LoadMoreApps", &InterstitialMoreAppsHandler::LoadMoreApps);
    }

    static constexpr const char* VideoMoreAppDir = "VideoMoreApp";
    static constexpr const char* VideoMoreAppVersionPref = "VideoMoreAppVersion";
    static constexpr int IconDimension = 256;
    static constexpr float kReloadSeconds = 3;

    void ShowMoreApps();
    void HideMoreApps();
    void LoadMoreApps();
    static std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path);

    bool CanLoadMoreApps() const { return cache_.Ready(); }
    bool CanShowMoreApps() const { return _canShowMoreApps; }
    bool IsShown() const { return shown_; }
    MoreApps::CatalogueCache& Cache() { return cache_; }

    engine::Handle<engine::VideoPlayer> videoPlayer;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Text> appNameText;
    engine::Handle<engine::Button> downloadButton;
    engine::Handle<engine::Animator> moreAppsPanelAnimator;
    bool keepAdsLoadedAlways = false;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadWhenReady(float delay);
    void Download(const MoreApps::MoreApp& app);
    void SetSpeed(float speed);

    MoreApps::CatalogueCache cache_{MoreApps::VideoCatalogue()};
    bool _canShowMoreApps = false;
    /// Whether this panel paused the music, so it gives it back exactly once.
    bool shown_ = false;
};

/// The native store bridge: on this system's platform it opens nothing.
struct NativeAppStoreHandler {
    static void OpenApp(const std::string& appleAppId, const std::string& campaignParameter,
                        const std::string& storeLink);
};

}  // namespace Quibbo::Modules::InterstitialVideoMoreApp

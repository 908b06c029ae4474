/*
 * Runs the panel through a cycle of load, show and hide. Loading picks a random catalogue entry,
 * fills the panel while it is hidden and only then allows showing; hiding withdraws that
 * permission, so each showing needs a new load. With keepAdsLoadedAlways the loads follow by
 * themselves, at Start and after each hide. Showing pauses the background music, and hiding or
 * destroying a shown panel starts it again.
 */
#include "Quibbo/Modules/InterstitialVideoMoreApp/InterstitialMoreAppsHandler.h"

#include "Quibbo/Analytics.h"
#include "Quibbo/Log.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/Random.h"
#include "platform/Log.h"
#include "utilities/StorageManager.h"

namespace Quibbo::Modules::InterstitialVideoMoreApp {

using MoreApps::CatalogueCache;

void NativeAppStoreHandler::OpenApp(const std::string&, const std::string&, const std::string&) {}

void InterstitialMoreAppsHandler::Awake() {
    SingletonComponent::Awake();
    if (moreAppsPanelAnimator) moreAppsPanelAnimator->Play("Hidden");
}

void InterstitialMoreAppsHandler::Start() {
    StartRoutine(cache_.CheckVersion());
    if (keepAdsLoadedAlways) StartRoutine(LoadWhenReady(0));
}

void InterstitialMoreAppsHandler::OnDestroy() {
    // A panel that goes while shown gives the music back.
    if (shown_ && PluginManager::Instance) PluginManager::Instance->PlayDefaultBgMusic();
    shown_ = false;
    SingletonComponent::OnDestroy();
}

std::shared_ptr<const engine::Sprite> InterstitialMoreAppsHandler::LoadSprite(const std::string& path) {
    return CatalogueCache::LoadSprite(path);
}

// A delay of 0 goes straight to waiting for the cache, as at Start; HideMoreApps passes 3 seconds.
engine::Routine InterstitialMoreAppsHandler::LoadWhenReady(float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    engine::Handle<InterstitialMoreAppsHandler> self(this);
    const engine::Wait ready = engine::Until([self] { return !self || self->cache_.Ready(); });
    co_await ready;
    LoadMoreApps();
}

void InterstitialMoreAppsHandler::SetSpeed(float speed) {
    if (videoPlayer) videoPlayer->SetSpeed(speed);
}

void InterstitialMoreAppsHandler::LoadMoreApps() {
    platform::Log("Loading more apps");
    SetSpeed(0);
    // Withdrawn before anything can fail, so every early return below leaves the panel unable to
    // show.
    _canShowMoreApps = false;
    if (moreAppsPanelAnimator) moreAppsPanelAnimator->Play("Hidden");
    if (!cache_.Ready()) return;
    std::string why;
    auto data = MoreApps::ReadVideoMoreAppData(cache_.CachedText(), &why);
    if (!data || !data->moreApps || data->moreApps->empty()) return;
    const auto& apps = *data->moreApps;
    // The index relies on Range leaving out its upper bound: with three apps it must be 0, 1 or 2.
    // The check above has ruled out an empty list.
    const auto& app = apps[size_t(engine::Random::Instance().Range(0, int(apps.size())))];
    const std::string folder =
        std::string(VideoMoreAppDir) + "/" + CatalogueCache::VersionFolder(cache_.LatestVersion()) + "/";
    if (videoPlayer) {
        const auto film = utilities::StorageManager::GetFullPath(folder + CatalogueCache::GetFileName(app.videoLink));
        videoPlayer->Stop();
        videoPlayer->url = std::string(engine::VideoPlayer::kFileScheme) + film.value_or("");
        // The film stays at speed 0 until ShowMoreApps plays it and sets the speed to 1.
        SetSpeed(0);
    }
    if (iconImage) iconImage->sprite = LoadSprite(folder + CatalogueCache::GetFileName(app.iconLink));
    if (appNameText) appNameText->text = app.appName;
    if (downloadButton) {
        // Without this, a tap would also start the download of the entries loaded earlier.
        downloadButton->onClick.RemoveAllListeners();
        // A copy for the listener to keep, because app points into data, which ends with this
        // method.
        MoreApps::MoreApp entry(CatalogueCache::GetFileName(app.iconLink), app.storeLink);
        entry.appleAppId = app.appleAppId;
        entry.campaignParameter = app.campaignParameter;
        engine::Handle<InterstitialMoreAppsHandler> self(this);
        downloadButton->onClick.AddListener([self, entry] {
            if (self) self->Download(entry);
        });
    }
    _canShowMoreApps = true;
}

// The event is logged as soon as the gate has been requested, so it counts taps, not passed gates.
void InterstitialMoreAppsHandler::Download(const MoreApps::MoreApp& app) {
    // The button clicks by itself. The bridge opens nothing here, so passing the gate opens nothing either.
    if (PluginManager::Instance)
        PluginManager::Instance->ShowParentalGate(
            [app] { NativeAppStoreHandler::OpenApp(app.appleAppId, app.campaignParameter, app.storeLink); });
    Analytics::LogEvent(
        "more_apps",
        {{"store_link", app.storeLink}, {"apple_app_id", app.appleAppId}, {"location", "interstitial_video_more_app"}});
}

void InterstitialMoreAppsHandler::ShowMoreApps() {
    if (!_canShowMoreApps) {
        Log::Print("Please Load More Apps first");
        return;
    }
    if (PluginManager::Instance) PluginManager::Instance->PauseBgMusic();
    // Tells OnDestroy that the music is still owed; HideMoreApps clears it after giving the music
    // back.
    shown_ = true;
    if (videoPlayer) {
        videoPlayer->Play();
        SetSpeed(1);
    }
    if (moreAppsPanelAnimator) moreAppsPanelAnimator->Play("Show");
}

void InterstitialMoreAppsHandler::HideMoreApps() {
    SetSpeed(0);
    if (videoPlayer) videoPlayer->Pause();
    if (moreAppsPanelAnimator) moreAppsPanelAnimator->Play("Hide");
    _canShowMoreApps = false;
    if (PluginManager::Instance) PluginManager::Instance->PlayDefaultBgMusic();
    shown_ = false;
    // LoadMoreApps plays "Hidden" straight away, so loading without the delay would cut off the
    // "Hide" animation started above.
    if (keepAdsLoadedAlways) StartRoutine(LoadWhenReady(kReloadSeconds));
}

}  // namespace Quibbo::Modules::InterstitialVideoMoreApp

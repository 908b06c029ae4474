/*
 * Keeps one set of service providers for the process and builds each on the first call of its
 * getter. The getters share the Providers object behind All, and the connectivity probe and remote
 * configuration share one HTTP client. Use swaps a provider in; Reset empties the set so that the
 * next getter reads the configuration again. Both destroy the old providers, so a reference from a
 * getter must not be kept across them.
 */
#include "Quibbo/initializer/Services.h"

#include "Quibbo/Modules/Analytics/AnalyticsHandler.h"
#include "Quibbo/Modules/Analytics/RemoteConfigValues.h"
#include "Quibbo/Modules/MoreApps/CatalogueCache.h"
#include "Quibbo/initializer/InternetConnectivityInitializer.h"
#include "engine/scene/MainThread.h"
#include "platform/AppConfig.h"
#include "platform/Settings.h"

namespace Quibbo::Initializer {

namespace ps = platform::services;

namespace {

struct Providers {
    std::unique_ptr<ps::HttpClient> http;
    // Tells "not asked yet" from "asked, and no probe address": in both cases the connectivity
    // pointer is null.
    bool connectivityMade = false;
    std::unique_ptr<ps::Connectivity> connectivity;
    std::unique_ptr<ps::AnalyticsService> analytics;
    std::unique_ptr<ps::RemoteConfig> remoteConfig;
    std::unique_ptr<ps::Consent> consent;
    std::unique_ptr<ps::OnlineServices> online;
};

Providers& All() {
    static Providers providers;
    return providers;
}

}  // namespace

// Providers are given this function rather than the queue itself, so their answers wait in
// MainThread until it is drained or Reset clears it.
ps::Post Services::MainThreadPost() {
    return [](std::function<void()> call) { engine::MainThread::Post(std::move(call)); };
}

ps::HttpClient& Services::Http() {
    auto& p = All();
    if (!p.http) p.http = std::make_unique<ps::HttpClient>(MainThreadPost());
    return *p.http;
}

ps::Connectivity* Services::Connectivity() {
    auto& p = All();
    if (!p.connectivityMade) {
        // Set even when no address is found, so the configuration is looked at once and null stays
        // the answer until Use or Reset.
        p.connectivityMade = true;
        if (const auto& url = platform::CurrentConfig().probeUrl)
            p.connectivity = std::make_unique<ps::HttpConnectivity>(*url, Http());
    }
    return p.connectivity.get();
}

ps::AnalyticsService& Services::Analytics() {
    auto& p = All();
    if (!p.analytics) {
        const auto& file = platform::Settings::Instance().File();
        // The provider gets the folder that holds the settings file: for data/settings.json that
        // is data.
        p.analytics = std::make_unique<ps::LocalAnalytics>(file.empty() ? file : file.parent_path(), MainThreadPost());
    }
    return *p.analytics;
}

ps::RemoteConfig& Services::RemoteConfig() {
    auto& p = All();
    if (!p.remoteConfig)
        p.remoteConfig =
            std::make_unique<ps::LocalRemoteConfig>(platform::CurrentConfig().remoteConfig, Http(), MainThreadPost());
    return *p.remoteConfig;
}

ps::Consent& Services::Consent() {
    auto& p = All();
    if (!p.consent)
        p.consent = std::make_unique<ps::LocalConsent>(platform::CurrentConfig().ads == platform::AdsMode::Sample,
                                                       MainThreadPost());
    return *p.consent;
}

ps::OnlineServices& Services::Online() {
    auto& p = All();
    if (!p.online) p.online = std::make_unique<ps::LocalOnlineServices>(MainThreadPost());
    return *p.online;
}

void Services::Use(std::unique_ptr<ps::Connectivity> provider) {
    // Marks the choice as made, so a null provider stays null and means "no probe" instead of
    // being replaced from the configuration.
    All().connectivityMade = true;
    All().connectivity = std::move(provider);
}
// Here and in the three below, passing null clears the slot, and the next getter call builds the
// configured provider.
void Services::Use(std::unique_ptr<ps::AnalyticsService> provider) { All().analytics = std::move(provider); }
void Services::Use(std::unique_ptr<ps::RemoteConfig> provider) { All().remoteConfig = std::move(provider); }
void Services::Use(std::unique_ptr<ps::Consent> provider) { All().consent = std::move(provider); }
void Services::Use(std::unique_ptr<ps::OnlineServices> provider) { All().online = std::move(provider); }

// The order matters: the workers stop first, then the queue is cleared, so no late answer can land
// in it after the clearing. Testing p.http directly avoids building a client just to shut it down.
void Services::Reset() {
    auto& p = All();
    if (p.http) p.http->Shutdown();  // no worker can post after this
    engine::MainThread::Clear();
    p = Providers{};
    InternetConnectivityInitializer::HasInternet = true;
    Analytics::AnalyticsHandler::Reset();
    Analytics::RemoteConfigValues::Reset();
    Modules::MoreApps::CatalogueCache::ForgetRun();
}

}  // namespace Quibbo::Initializer

/*
 * Gives the ads tests a world whose time moves only in fixed steps, with two scripted networks in
 * place of real ones and every log line gathered into one string. A test adds the viewers and
 * initializers it needs to the shared object, brings them up through StartUp, moves time with Run
 * and counts log lines with Count. The configuration, networks, callback queue and log sink are
 * shared by the whole process, so what SetUp changes there TearDown puts back or clears.
 */
#pragma once
// A bare world with the ads facade, its modules and viewers on one object, served by scripted networks.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Quibbo/Modules/Ads/AdMobBannerAdViewer.h"
#include "Quibbo/Modules/Ads/AdMobInitializer.h"
#include "Quibbo/Modules/Ads/AdMobInterstitialAdViewer.h"
#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/Modules/Ads/IronSourceInitializer.h"
#include "Quibbo/Modules/Ads/IronSourceInterstitialAdViewer.h"
#include "Quibbo/Modules/Ads/RewardedAdViewer.h"
#include "Quibbo/initializer/ConsentFormInitializer.h"
#include "ScriptedNetwork.h"
#include "app/Modules.h"
#include "engine/Engine.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "platform/AppConfig.h"
#include "platform/Log.h"
#include "platform/ads/Ads.h"

namespace adstest {

class AdsTest : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 20;

    void SetUp() override {
        app::RegisterModules();
        // Taken before Region changes the configuration, so that TearDown can restore what was
        // there.
        saved_ = platform::CurrentConfig();
        Region("GB");
        sink_ = platform::AddLogSink([this](platform::LogKind kind, std::string_view text) {
            log_ += std::string(platform::LogKindName(kind)) + " " + std::string(text) + "\n";
        });
        CallbackQueue::Instance().Clear();
        UseNetwork(NetworkId::First, first_);
        UseNetwork(NetworkId::Regional, regional_);
        world_ = std::make_unique<engine::World>();
        engine::InstallStages(*world_);
        root_ = &world_->CreateObject("Ads");
        ads_ = &root_->AddComponent<Quibbo::AdsHandler>();
        ads_->HasBannerAds = ads_->HasInterstitialAds = true;
    }
    void TearDown() override {
        EXPECT_EQ(0, world_->FaultCount()) << log_;
        // The world goes while the scripted networks are still installed and the log sink still
        // writes, so viewers being destroyed can use both. The queue is cleared afterwards, so no
        // callback is left for the next test.
        world_.reset();
        tween::Runner::Instance().Clear();
        UseNetwork(NetworkId::First, nullptr);
        UseNetwork(NetworkId::Regional, nullptr);
        CallbackQueue::Instance().Clear();
        platform::RemoveLogSink(sink_);
        platform::SetCurrentConfig(saved_);
    }

    void Region(const std::string& region) {
        platform::AppConfig config = platform::CurrentConfig();
        config.region = region;
        platform::SetCurrentConfig(config);
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest step: 0.3 / 0.05 comes out just under 6 in floating
        // point and would otherwise lose a step.
        for (int i = 0, n = int(seconds / kStep + 0.5); i < n; ++i) world_->Step(kStep);
    }
    double Now() const { return world_->Time().time; }
    template <class T>
    T& Add() {
        return root_->AddComponent<T>();
    }
    /// The start-up as the initializer runs it: consent, then the first network, then the regional one.
    void StartUp(Quibbo::AdMobInitializer& first, Quibbo::IronSourceInitializer* regional = nullptr) {
        auto& consent = Add<Quibbo::Initializer::ConsentFormInitializer>();
        // One step lets the new component start before it is initialized.
        Run(kStep);
        consent.Initialize(nullptr, nullptr);
        // Its answer arrives on a later frame.
        for (int i = 0; i < 50 && !consent.IsInitialized(); ++i) Run(kStep);
        // Noted after the wait, which lasts at most 50 steps or 2.5 seconds, so that delays can be
        // measured from here.
        networksStartedAt_ = Now();
        first.Initialize(nullptr, nullptr);
        if (regional) regional->Initialize(nullptr, nullptr);
        Run(0.5);
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (size_t at = log_.find(text); at != std::string::npos; at = log_.find(text, at + 1)) ++n;
        return n;
    }

    /// When the networks were asked to start (consent answered).
    double networksStartedAt_ = 0;
    std::shared_ptr<ScriptedNetwork> first_ = std::make_shared<ScriptedNetwork>();
    std::shared_ptr<ScriptedNetwork> regional_ = std::make_shared<ScriptedNetwork>();
    std::unique_ptr<engine::World> world_;
    engine::Object* root_ = nullptr;
    Quibbo::AdsHandler* ads_ = nullptr;
    platform::AppConfig saved_;
    std::string log_;
    int sink_ = 0;
};

}  // namespace adstest

#pragma once
// A fake ad network for tests: its loads fail or succeed on a script, and it notes the game time of each request.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/CallbackQueue.h"

namespace adstest {

using namespace platform::ads;

/// An ad that can be shown once; the test closes it (or has it earn its reward) by hand.
class ScriptedAd : public FullScreenAd {
public:
    bool CanShow() const override { return !shown; }
    void Show(std::function<void(const Reward&)> reward) override {
        shown = true;
        onReward = std::move(reward);
        Post([this] {
            if (events.onOpened) events.onOpened();
        });
    }
    void Destroy() override { destroyed = true; }
    std::string ResponseInfo() const override { return "scripted"; }
    void Close(bool earned) {
        if (earned && onReward) Post([r = onReward] { r(Reward{"coins", 2}); });
        Post([this] {
            if (events.onClosed) events.onClosed();
        });
    }
    bool shown = false, destroyed = false;
    std::function<void(const Reward&)> onReward;
};

/// A banner view that loads on the script too and remembers whether it is on screen.
class ScriptedBanner : public BannerView {
public:
    explicit ScriptedBanner(class ScriptedNetwork& network) : network_(network) {}
    void Load() override;
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    void Destroy() override { destroyed = true; }
    float WidthInPixels() const override { return 640; }
    float HeightInPixels() const override { return 100; }
    std::string ResponseInfo() const override { return "scripted banner"; }
    bool visible = false, destroyed = false;

private:
    ScriptedNetwork& network_;
};

class ScriptedNetwork : public AdNetwork {
public:
    /// Outcomes of the coming loads, in order; once it runs out every load succeeds.
    std::deque<bool> script;
    std::vector<double> requests;    // game time of each load request
    std::vector<std::string> units;  // the ad unit of each full-screen one
    std::vector<std::shared_ptr<ScriptedAd>> ads;
    std::vector<std::shared_ptr<ScriptedBanner>> banners;
    bool initialized = false;

    void Initialize(const InitOptions&, std::function<void(const InitStatus&)> done) override {
        initialized = true;
        Post([done] { done(InitStatus{{{"scripted", AdapterState::Ready}}}); });
    }
    bool Next() {
        requests.push_back(engine::World::Current().Time().time);
        if (script.empty()) return true;
        const bool ok = script.front();
        script.pop_front();
        return ok;
    }
    void Load(AdFormat, const std::string& unit, LoadCallback done) override {
        units.push_back(unit);
        std::shared_ptr<ScriptedAd> ad;
        if (Next()) ads.push_back(ad = std::make_shared<ScriptedAd>());
        Post([done, ad] {
            if (ad)
                done(ad, std::nullopt);
            else
                done(nullptr, AdError{3, "no fill"});
        });
    }
    std::shared_ptr<BannerView> CreateBanner(const std::string&, const AdSize&, BannerPosition, bool visible) override {
        banners.push_back(std::make_shared<ScriptedBanner>(*this));
        banners.back()->visible = visible;
        return banners.back();
    }
    void SetPaused(bool) override {}
    void OpenInspector(std::function<void(std::optional<AdError>)>) override {}
};

inline void ScriptedBanner::Load() {
    const bool ok = network_.Next();
    Post([this, ok] {
        if (ok && onLoaded) onLoaded();
        if (!ok && onLoadFailed) onLoadFailed(AdError{3, "no fill"});
    });
}

}  // namespace adstest

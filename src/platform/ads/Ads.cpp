/*
 * Decides which provider serves each network id and forwards on-screen ad events to an optional
 * recorder. A provider set by hand wins over the configuration, which is consulted again on each
 * lookup without one.
 */
#include "platform/ads/Ads.h"

#include <map>

#include "platform/AppConfig.h"
#include "platform/ads/SampleNetwork.h"

namespace platform::ads {
namespace {

struct Providers {
    std::map<NetworkId, std::shared_ptr<AdNetwork>> chosen, sample;
    std::function<void(std::string_view)> recorder;
};

Providers& State() {
    static Providers providers;
    return providers;
}

}  // namespace

std::shared_ptr<AdNetwork> Network(NetworkId id) {
    auto& state = State();
    if (auto it = state.chosen.find(id); it != state.chosen.end()) return it->second;
    if (CurrentConfig().ads != AdsMode::Sample) return nullptr;
    // Created on first use and then kept, so repeated lookups share one provider per id. It also
    // outlives an override: once that is removed, the same sample object is returned again.
    auto& sample = state.sample[id];
    if (!sample) sample = std::make_shared<SampleNetwork>(id);
    return sample;
}

void UseNetwork(NetworkId id, std::shared_ptr<AdNetwork> network) {
    if (network)
        State().chosen[id] = std::move(network);
    else
        State().chosen.erase(id);
}

std::string_view NetworkName(NetworkId id) { return id == NetworkId::Regional ? "regional network" : "first network"; }

void SetAdRecorder(std::function<void(std::string_view)> recorder) { State().recorder = std::move(recorder); }

void RecordAd(std::string_view what) {
    if (State().recorder) State().recorder(what);
}

}  // namespace platform::ads

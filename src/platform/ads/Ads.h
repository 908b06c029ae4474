#pragma once
// The app's ad networks: which provider serves each one, and the record of what was put on screen.

#include <functional>
#include <memory>
#include <string_view>

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

/// The provider of `id`: one set with UseNetwork, else the local sample provider when the configuration says
/// `ads: sample`, else none (no ad is requested at all).
std::shared_ptr<AdNetwork> Network(NetworkId id);
/// Puts a provider in place of the configured one (tests); none restores the configured one.
void UseNetwork(NetworkId id, std::shared_ptr<AdNetwork> network);

/// How a network names itself in the small print of its ads.
std::string_view NetworkName(NetworkId id);

/// Installs (or, with an empty function, removes) the process-wide recorder of what ads do on screen.
void SetAdRecorder(std::function<void(std::string_view)> recorder);
/// Tells the recorder, if any: "interstitial shown", "banner hidden" ...
void RecordAd(std::string_view what);

}  // namespace platform::ads

/*
 * Collects asset names per kind in a background routine, then answers load requests by matching
 * names against those lists. Both request paths go through ListOf and pass a new load to the
 * shared runner to be filled.
 */
#include "utilities/LabeledAssetHandler.h"

#include "platform/Log.h"
#include "utilities/AssetLoadRunner.h"

namespace utilities {

LabeledAssetHandler::LabeledAssetHandler(LabelTable labelAndTypes) {
    // The routine shares ownership of the map, so it can go on writing even if this handler is
    // destroyed first.
    AssetLoadRunner::Instance().StartRoutine(Lookups(resourcesLocations_, std::move(labelAndTypes)));
}

engine::Routine LabeledAssetHandler::Lookups(std::shared_ptr<LocationMap> locations, LabelTable table) {
    for (const auto& [label, kind] : table) {
        // Waits before the first lookup too, so no list is there yet when the constructor returns.
        co_await engine::NextFrame();
        auto found = AssetLocations::Find(label, kind);
        if (!found) {
            platform::Error("No resource locations found for {}", label);
            co_return;
        }
        (*locations)[kind] = std::move(*found);
    }
}

// Points into the shared map; use it at once, since a later table entry of the same kind replaces
// the list's contents.
const std::vector<std::string>* LabeledAssetHandler::ListOf(std::type_index kind) const {
    auto it = resourcesLocations_->find(kind);
    if (it != resourcesLocations_->end()) return &it->second;
    platform::Error("No label found: {}", AssetLocations::KindName(kind));
    return nullptr;
}

std::shared_ptr<AssetLoad> LabeledAssetHandler::LoadOne(std::type_index kind, std::string_view assetName) {
    const auto* list = ListOf(kind);
    if (!list) return nullptr;
    for (const auto& location : *list) {
        // A substring test where the first hit wins: "Coin" picks "CoinBig" if that is listed
        // before "GoldCoin".
        if (location.find(assetName) == std::string::npos) continue;
        platform::Log("Loading asset: {}", location);
        auto load = std::make_shared<AssetLoad>();
        load->kind = kind;
        load->locations = {location};
        AssetLoadRunner::Instance().Fill(load, {});
        return load;
    }
    platform::Error("No asset found: {}", assetName);
    return nullptr;
}

std::shared_ptr<AssetLoad> LabeledAssetHandler::LoadMany(std::type_index kind, const std::vector<std::string>& names) {
    const auto* list = ListOf(kind);
    if (!list) return nullptr;
    auto load = std::make_shared<AssetLoad>();
    load->kind = kind;
    for (const auto& name : names)
        for (const auto& location : *list)
            if (location.find(name) != std::string::npos) load->locations.push_back(location);
    // Names without a match are skipped silently, so the load may reach the runner with no
    // locations.
    AssetLoadRunner::Instance().Fill(load, {});
    return load;
}

}  // namespace utilities

/*
 * Finds the game catalogue in the app's content and answers the menus' questions about it. Results
 * of Find and InCategory point into the games list, so they hold only while that list is
 * unchanged.
 */
#include "BexaBase/shell/GameCatalogue.h"

#include "engine/data/Content.h"
#include "platform/Log.h"

const GameCatalogue& GameCatalogue::Current() {
    // Static, so the reference returned without content stays valid.
    static const GameCatalogue empty;
    if (!engine::Content::Exists()) return empty;
    std::string error;
    auto found = engine::Content::Current().Find<GameCatalogue>(kAssetName, &error);
    if (!found) {
        platform::Error("No game catalogue: {}", error);
        return empty;
    }
    return *found;
}

const CatalogueGame* GameCatalogue::Find(std::string_view scene) const {
    // A linear search; with duplicate scene names the first entry wins, and an unknown name gives
    // null.
    for (const auto& g : games)
        if (g.scene == scene) return &g;
    return nullptr;
}

std::vector<const CatalogueGame*> GameCatalogue::InCategory(GameCategory category) const {
    std::vector<const CatalogueGame*> out;
    for (const auto& g : games)
        if (g.category == category) out.push_back(&g);
    return out;
}

std::vector<std::shared_ptr<const GameDataAsset>> GameCatalogue::DataAssets() const {
    std::vector<std::shared_ptr<const GameDataAsset>> out;
    for (const auto& g : games) {
        // New objects on every call, so assets from two calls must be compared by name, not by
        // pointer.
        auto asset = std::make_shared<GameDataAsset>();
        asset->Name = g.scene;
        asset->Icon = g.icon;
        asset->HasFullIcon = g.fullIcon;
        asset->IsSubSelection = g.IsGroup();
        asset->Is3dGame = g.is3d;
        out.push_back(std::move(asset));
    }
    return out;
}

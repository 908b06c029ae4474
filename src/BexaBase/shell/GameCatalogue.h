#pragma once
// Every game the menus offer, described once: its scene, picture, category and flags. The menus' buttons, the
// suggestion cards and the build list are all derived from this one list.

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Codec.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Type.h"
#include "engine/render/Sprite.h"

/// The selection screen's categories, in the order of their buttons.
enum class GameCategory {
    Recipe = 0,
    MiniGame = 1,
    ThreeDGame = 2,
    PizzaThemeRecipe = 3,
    PizzaDecoration = 4,
    ToddlerGames = 5,
    LearningGames = 6,
    Tracing = 7,
    ArtAndColoring = 8,
    OrderPizza = 9,
    PizzaDelivery = 10,
};
constexpr int kGameCategoryCount = 11;
GILVO_ENUM_NAMES(GameCategory, "Recipe", "MiniGame", "ThreeDGame", "PizzaThemeRecipe", "PizzaDecoration",
                 "ToddlerGames", "LearningGames", "Tracing", "ArtAndColoring", "OrderPizza", "PizzaDelivery")

/// One game, as the suggestion menu knows it.
class GameDataAsset : public engine::DataAsset {
public:
    static void Describe(engine::Type<GameDataAsset>& type) {
        type.Field("Name", &GameDataAsset::Name)
            .Field("Icon", &GameDataAsset::Icon)
            .Field("HasFullIcon", &GameDataAsset::HasFullIcon)
            .Field("IsSubSelection", &GameDataAsset::IsSubSelection)
            .Field("Is3dGame", &GameDataAsset::Is3dGame);
    }
    std::string Name;
    std::shared_ptr<const engine::Sprite> Icon;
    bool HasFullIcon = false;
    bool IsSubSelection = false;
    bool Is3dGame = false;
};

/// One entry of the catalogue.
struct CatalogueGame {
    static void Describe(engine::Type<CatalogueGame>& type) {
        type.Field("scene", &CatalogueGame::scene)
            .Field("icon", &CatalogueGame::icon)
            .Field("category", &CatalogueGame::category)
            .Field("saveState", &CatalogueGame::saveState)
            .Field("is3d", &CatalogueGame::is3d)
            .Field("fullIcon", &CatalogueGame::fullIcon)
            .Field("members", &CatalogueGame::members)
            .Field("isNew", &CatalogueGame::isNew);
    }
    /// The game's scene; for a group, the name of its sub-selection template.
    std::string scene;
    std::shared_ptr<const engine::Sprite> icon;
    GameCategory category = GameCategory::MiniGame;
    bool saveState = false;
    bool is3d = false;
    bool fullIcon = false;
    /// A group's games, by scene name; empty for a single game.
    std::vector<std::string> members;
    /// Shown in the new-games popup.
    bool isNew = false;

    bool IsGroup() const { return !members.empty(); }
};

/// The list itself, the data asset "shell/games".
class GameCatalogue : public engine::DataAsset {
public:
    static void Describe(engine::Type<GameCatalogue>& type) { type.Field("games", &GameCatalogue::games); }
    static constexpr const char* kAssetName = "shell/games";

    /// The app's catalogue; an empty one when the content has none.
    static const GameCatalogue& Current();
    const CatalogueGame* Find(std::string_view scene) const;
    /// The games of one category, in catalogue order.
    std::vector<const CatalogueGame*> InCategory(GameCategory category) const;
    /// A suggestion card's data for each game.
    std::vector<std::shared_ptr<const GameDataAsset>> DataAssets() const;

    std::vector<CatalogueGame> games;
};

#pragma once
// Builds the selection screen's picture buttons from the game catalogue: a card for each category that has a game,
// a layer of game cards for each such category, and the new-games popup's cards.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "BexaBase/shell/GameCatalogue.h"
#include "BexaBase/shell/NewSelectionSceneHandler.h"
#include "BexaBase/shell/SelectionSceneHandler.h"
#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

/// A category's picture and card colour.
struct CategoryPicture {
    static void Describe(engine::Type<CategoryPicture>& type) {
        type.Field("category", &CategoryPicture::category)
            .Field("picture", &CategoryPicture::picture)
            .Field("color", &CategoryPicture::color);
    }
    GameCategory category = GameCategory::Recipe;
    std::shared_ptr<const engine::Sprite> picture;
    glm::vec4 color{1};
};

/// Must come before the screen's handlers on its object: it fills their lists at creation.
class SelectionCatalogue : public engine::Component {
public:
    static void Describe(engine::Type<SelectionCatalogue>& type) {
        type.Field("categoryButtonTemplate", &SelectionCatalogue::categoryButtonTemplate)
            .Field("gameButtonTemplate", &SelectionCatalogue::gameButtonTemplate)
            .Field("newGameButtonTemplate", &SelectionCatalogue::newGameButtonTemplate)
            .Field("layerTemplate", &SelectionCatalogue::layerTemplate)
            .Field("categoryParent", &SelectionCatalogue::categoryParent)
            .Field("layersParent", &SelectionCatalogue::layersParent)
            .Field("newGamesParent", &SelectionCatalogue::newGamesParent)
            .Field("pictures", &SelectionCatalogue::pictures)
            .Field("selection", &SelectionCatalogue::selection)
            .Field("categories", &SelectionCatalogue::categories)
            .Field("newGames", &SelectionCatalogue::newGames);
    }

    /// The category card's object name, e.g. "Category ToddlerGames".
    static std::string CategoryButtonName(GameCategory category);

    engine::Handle<engine::Object> categoryButtonTemplate;
    /// A game's card on a category's dresser.
    engine::Handle<engine::Object> gameButtonTemplate;
    /// A game's card in the new-games popup; the dresser's card when none is given.
    engine::Handle<engine::Object> newGameButtonTemplate;
    /// A layer; game cards go under its descendant named "Content".
    engine::Handle<engine::Object> layerTemplate;
    engine::Handle<engine::Transform> categoryParent;
    engine::Handle<engine::Transform> layersParent;
    engine::Handle<engine::Transform> newGamesParent;
    std::vector<CategoryPicture> pictures;
    engine::Handle<SelectionSceneHandler> selection;
    engine::Handle<NewSelectionSceneHandler> categories;
    engine::Handle<NewGamePopupHandler> newGames;

protected:
    void Awake() override;

private:
    engine::Object& MakeGameButton(const CatalogueGame& game, engine::Object& cardTemplate, engine::Transform& parent);
};

/*
 * Turns the game catalogue into card objects when the component wakes, and hands the screen's
 * handlers the lists they work from. Awake walks the category pictures, copies a card for a
 * category that has games, then either ties that card to its game or builds a hidden layer of game
 * cards. Games marked new go to the popup's own list. No listeners are attached here:
 * SelectionSceneHandler::Start adds them from buttonDataList, so the entries must be in place
 * before it runs.
 */
#include "BexaBase/shell/SelectionCatalogue.h"

#include <algorithm>

#include "BexaBase/shell/NewSelectionSceneHandler.h"
#include "BexaBase/shell/SelectionSceneHandler.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIRect.h"
#include "platform/Log.h"

namespace {
constexpr size_t kNewGamesShown = 4;
// Indexed by the category's integer value, so the order here must follow GameCategory. The names
// also become part of the card and layer object names.
constexpr const char* kCategoryNames[kGameCategoryCount] = {
    "Recipe",        "MiniGame", "ThreeDGame",     "PizzaThemeRecipe", "PizzaDecoration", "ToddlerGames",
    "LearningGames", "Tracing",  "ArtAndColoring", "OrderPizza",       "PizzaDelivery"};

// Searches depth first, the root included, so the first match in child order wins when a name
// repeats. Returns null when nothing matches, which the callers test.
engine::Object* FindByName(engine::Object& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (auto* child : root.GetTransform().ChildObjects())
        if (auto* found = FindByName(*child, name)) return found;
    return nullptr;
}

// A card without a "Picture" descendant, or without an Image on it, keeps the template's look.
void SetPicture(engine::Object& card, const std::shared_ptr<const engine::Sprite>& sprite) {
    if (auto* picture = FindByName(card, "Picture"))
        if (auto* image = picture->GetComponent<engine::Image>()) image->sprite = sprite;
}

// A category's dresser is no wider than its cards need, so a small category's stands whole in the middle rather
// than as a long empty board; a large one still takes the screen's width and slides.
void FitDresser(engine::Object& layer, engine::Object& content, size_t cards) {
    engine::Object* dresser = FindByName(layer, "Dresser");
    const auto* packed = content.GetComponent<engine::PackedLayoutGroup>();
    engine::Object* viewport = content.Parent();
    // With no cards there is no width to work out, so the dresser keeps the limit it came with.
    if (!dresser || !packed || !viewport || cards == 0) return;
    auto* frame = dresser->GetComponent<engine::UIRect>();
    const auto* view = viewport->GetComponent<engine::UIRect>();
    if (!frame || !view) return;
    // Rounds up to whole columns: 7 cards in 2 rows give (7 + 2 - 1) / 2 = 4. The max keeps a row
    // count of zero from becoming a division by zero.
    const int columns = int((cards + size_t(packed->rows) - 1) / size_t(std::max(1, packed->rows)));
    // Gaps lie between columns, so 4 columns have 3 of them.
    const float width = packed->padding.x + packed->padding.y + float(columns) * packed->cellSize.x +
                        float(columns - 1) * packed->spacing.x;
    // A view narrower than its frame has a negative sizeDelta.x, so subtracting it widens the
    // result: 900 - (-40) = 940.
    frame->maxSize.x = width - view->sizeDelta.x;  // the view is narrower than its frame by the posts
}

SelectionSceneHandler::ButtonData DataFor(const CatalogueGame& game, engine::Object& card) {
    SelectionSceneHandler::ButtonData data;
    data.ButtonReference = engine::Handle<engine::Button>(card.GetComponent<engine::Button>());
    // The scene name is also the key under which SelectionSceneHandler looks up and clears the
    // game's saved state.
    data.TemplateName = game.scene;
    data.IsSubSelection = game.IsGroup();
    data.Is3dGame = game.is3d;
    data.isSaveState = game.saveState;
    return data;
}
}  // namespace

std::string SelectionCatalogue::CategoryButtonName(GameCategory category) {
    return std::string("Category ") + kCategoryNames[int(category)];
}

engine::Object& SelectionCatalogue::MakeGameButton(const CatalogueGame& game, engine::Object& cardTemplate,
                                                   engine::Transform& parent) {
    auto& card = Instantiate(cardTemplate, &parent, false);
    card.SetName(game.scene);
    SetPicture(card, game.icon);
    return card;
}

void SelectionCatalogue::Awake() {
    // These five are needed for the first card and layer. The remaining handles are tested where
    // they are used, so a screen may leave them unset.
    if (!categoryButtonTemplate || !gameButtonTemplate || !layerTemplate || !categoryParent || !layersParent) {
        platform::Error("The selection screen lacks its button templates");
        return;
    }
    const auto& catalogue = GameCatalogue::Current();
    // Cards are created in the order of this list, and a category missing from it gets no card.
    for (const auto& picture : pictures) {
        const auto games = catalogue.InCategory(picture.category);
        if (games.empty()) continue;  // a category with no game yet is not shown
        auto& card = Instantiate(*categoryButtonTemplate, &categoryParent.Get(), false);
        card.SetName(CategoryButtonName(picture.category));
        SetPicture(card, picture.picture);
        if (auto* image = card.GetComponent<engine::Image>()) image->color = picture.color;
        NewSelectionScreen::CategoryData category;
        category.category = picture.category;
        category.categoryButton = engine::Handle<engine::Button>(card.GetComponent<engine::Button>());
        // Here the category card itself is the game's button: the first game of the category is
        // wired to it, and categoryScene stays unset because no layer is made.
        if (NewSelectionSceneHandler::IsDirectPlay(picture.category)) {
            // A direct-play category's card starts its game itself.
            if (selection) selection->buttonDataList.push_back(DataFor(*games.front(), card));
        } else {
            auto& layer = Instantiate(*layerTemplate, &layersParent.Get(), false);
            layer.SetName(std::string("Layer ") + kCategoryNames[int(picture.category)]);
            engine::Object* content = FindByName(layer, "Content");
            for (const auto* game : games) {
                auto& button = MakeGameButton(*game, *gameButtonTemplate,
                                              content ? content->GetTransform() : layer.GetTransform());
                if (selection) selection->buttonDataList.push_back(DataFor(*game, button));
            }
            if (content) FitDresser(layer, *content, games.size());
            // Switched off once its cards are built; the handle stored in categoryScene is how the
            // category list reaches it.
            layer.SetActive(false);
            category.categoryScene = engine::Handle<engine::Object>(&layer);
        }
        if (categories) categories->_categories.push_back(category);
    }
    if (newGames && newGamesParent) {
        // The popup's card holds four: with more games marked new, the last marked are the newest.
        std::vector<const CatalogueGame*> marked;
        for (const auto& game : catalogue.games)
            if (game.isNew) marked.push_back(&game);
        // Keeps the tail of the list: with 6 marked, end - 4 is the third entry, so the first two
        // go. The size test stops end - 4 from pointing before the beginning.
        if (marked.size() > kNewGamesShown) marked.erase(marked.begin(), marked.end() - std::ptrdiff_t(kNewGamesShown));
        for (const CatalogueGame* newGame : marked) {
            const auto& game = *newGame;
            auto& button = MakeGameButton(game, newGameButtonTemplate ? *newGameButtonTemplate : *gameButtonTemplate,
                                          newGamesParent.Get());
            NewGamePopupHandler::ButtonData data;
            data.ButtonReference = engine::Handle<engine::Button>(button.GetComponent<engine::Button>());
            data.TemplateName = game.scene;
            data.Is3dGame = game.is3d;
            newGames->buttonDataList.push_back(data);
        }
    }
}

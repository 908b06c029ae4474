#pragma once
// The pizza shop's order: which pizza was drawn for the category (kept in the stored settings), which juice goes
// with it, and the pictures that show the ordered pizza.

#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace Tobrel {

/// Tells the games of a pizza-shop visit which pizza is on order, and shows that pizza's pictures.
class PizzaGameManager : public engine::Component {
public:
    /// The pictures of one pizza kind.
    struct PizzaSpriteRenderers {
        static void Describe(engine::Type<PizzaSpriteRenderers>& type) {
            type.Field("SpriteRenderers", &PizzaSpriteRenderers::SpriteRenderers);
        }
        std::vector<engine::Handle<engine::SpriteRenderer>> SpriteRenderers;
    };

    static void Describe(engine::Type<PizzaGameManager>& type);

    static constexpr const char* KeyPrefix = "SelectedPizza_";

    /// The pizza kind on order for the chosen category, 0 when none was drawn yet.
    static int SelectedPizza();
    /// Stores the kind for the chosen category and saves the settings at once.
    static void SetSelectedPizza(int kind);

    void DisableSprites();
    /// Shows the group of the pizza on order; the other groups stay as they are.
    void EnableSprites();

    std::vector<PizzaSpriteRenderers> _pizzaSpriteRenderersArray;
    engine::EventList<int> OnInitialize;

protected:
    void Start() override;

private:
    /// "SelectedPizza_" and the chosen category's name, or "Default" when there is none.
    static std::string PizzaKey();
};

}  // namespace Tobrel

namespace _Tobrel::Scripts {

/// Tells a pizza-shop game which juice is on order.
class JuiceGameManager : public engine::Component {
public:
    static void Describe(engine::Type<JuiceGameManager>& type) {
        type.Field("OnInitialize", &JuiceGameManager::OnInitialize);
    }

    /// The juice of every order.
    static inline int SelectedJuice = 2;

    engine::EventList<int> OnInitialize;

protected:
    void Start() override { OnInitialize.Raise(SelectedJuice); }
};

/// Draws the pizza of a new order.
class RandomPizzaSelector : public engine::Component {
public:
    static void Describe(engine::Type<RandomPizzaSelector>& type) {
        type.Operation("SetPizza", &RandomPizzaSelector::SetPizza);
    }
    /// A kind in 0 … maxRange − 1, stored as the order of the chosen category.
    void SetPizza(int maxRange);

    int randomInt = 0;
};

}  // namespace _Tobrel::Scripts

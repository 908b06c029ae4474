/*
 * Keeps the ordered pizza as one integer per category in the stored settings, so it can be read
 * and written through static calls without a manager at hand. A manager raises the stored kind to
 * its listeners when it starts, while the pictures change only through the two sprite operations.
 * EnableSprites only adds a group, so DisableSprites has to run before it if one pizza is to show
 * alone.
 */
#include "games/shop/PizzaOrder.h"

#include "BexaBase/Core/Preferences.h"
#include "engine/scene/Random.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace Tobrel {

void PizzaGameManager::Describe(engine::Type<PizzaGameManager>& type) {
    type.Field("_pizzaSpriteRenderersArray", &PizzaGameManager::_pizzaSpriteRenderersArray)
        .Field("OnInitialize", &PizzaGameManager::OnInitialize)
        .Operation("DisableSprites", &PizzaGameManager::DisableSprites)
        .Operation("EnableSprites", &PizzaGameManager::EnableSprites);
}

// The category is read anew on each call, so choosing another one switches at once to that
// category's own order.
std::string PizzaGameManager::PizzaKey() {
    const std::string category = SelectionScenePreference::CategoryName();
    return KeyPrefix + (category.empty() ? std::string("Default") : category);
}

int PizzaGameManager::SelectedPizza() { return platform::Settings::Instance().GetInt(PizzaKey(), 0); }

void PizzaGameManager::SetSelectedPizza(int kind) {
    auto& settings = platform::Settings::Instance();
    settings.SetInt(PizzaKey(), kind);
    settings.Save();
}

void PizzaGameManager::Start() { OnInitialize.Raise(SelectedPizza()); }

void PizzaGameManager::DisableSprites() {
    for (auto& group : _pizzaSpriteRenderersArray)
        for (auto& renderer : group.SpriteRenderers)
            if (renderer) renderer->SetEnabled(false);
}

void PizzaGameManager::EnableSprites() {
    const int kind = SelectedPizza();
    // The kind comes from storage and need not fit this scene's list: with 3 groups, kind 3 is
    // logged and no picture changes.
    if (kind < 0 || kind >= int(_pizzaSpriteRenderersArray.size())) {
        platform::Error("PizzaGameManager: no pictures for pizza {} of {}", kind, _pizzaSpriteRenderersArray.size());
        return;
    }
    for (auto& renderer : _pizzaSpriteRenderersArray[size_t(kind)].SpriteRenderers)
        if (renderer) renderer->SetEnabled(true);
}

}  // namespace Tobrel

namespace _Tobrel::Scripts {

void RandomPizzaSelector::SetPizza(int maxRange) {
    randomInt = engine::Random::Instance().Range(0, maxRange);
    Tobrel::PizzaGameManager::SetSelectedPizza(randomInt);
}

}  // namespace _Tobrel::Scripts

/*
 * Starts the catalogue refresh with the scene and builds the tiles that show its entries. The
 * refresh runs as a routine, so the views wait for CanShowMoreApps before they call
 * BuildMoreAppTiles, which loads each picture through LoadSprite.
 */
#include "Quibbo/Modules/MoreApps/MoreAppsHandler.h"

namespace Quibbo::Modules::MoreApps {

std::shared_ptr<const engine::Sprite> MoreAppsHandler::LoadSprite(const std::string& spriteName) {
    return CatalogueCache::LoadSprite(LocalPath + spriteName);
}

void MoreAppsHandler::Start() { StartRoutine(cache_.CheckVersion()); }

}  // namespace Quibbo::Modules::MoreApps

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Quibbo::Modules::MoreApps {

void BuildMoreAppTiles(const engine::Component& owner, const engine::Object& tileTemplate, engine::Transform& parent,
                       const std::vector<MoreApp>& apps, const std::function<void(const MoreApp&)>& onTap) {
    for (const MoreApp& app : apps) {
        engine::Object& tile = owner.Instantiate(tileTemplate, &parent);
        tile.GetTransform().SetLocalPosition(glm::vec3(0));
        // The picture is the tile's "Picture" child where it has one (a frame around it), else its own image.
        engine::Image* image = nullptr;
        if (auto* picture = tile.Find("Picture")) image = picture->GetComponent<engine::Image>();
        // This also covers a "Picture" child that carries no Image.
        if (!image) image = tile.GetComponent<engine::Image>();
        if (image) image->sprite = MoreAppsHandler::LoadSprite(app.spriteName);
        if (auto* button = tile.GetComponent<engine::Button>()) {
            // The copy must run `onTap` alone, so other listeners go first; clearing after the add
            // would remove the new one too.
            button->onClick.RemoveAllListeners();
            // Both are captured by copy, as the button outlives this call and its reference
            // parameters.
            button->onClick.AddListener([onTap, app] { onTap(app); });
        }
    }
}

}  // namespace Quibbo::Modules::MoreApps

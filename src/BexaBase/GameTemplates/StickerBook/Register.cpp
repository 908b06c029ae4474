/*
 * Adds the sticker book's types to the engine's shared registry, each under the namespace prefix
 * plus its class name.
 */
#include "BexaBase/GameTemplates/StickerBook/Register.h"

#include "BexaBase/GameTemplates/StickerBook/StickerBookGameHandler.h"
#include "BexaBase/GameTemplates/StickerBook/StickerBookSpawnable.h"
#include "BexaBase/GameTemplates/StickerBook/StickerController.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::StickerBook {

void Register() {
    auto& r = engine::Registry::Instance();
    // The closing dot is needed because class names are appended directly: "Stickers" becomes
    // "BexaBase.GameTemplates.StickerBook.Stickers".
    const std::string space = "BexaBase.GameTemplates.StickerBook.";
    r.Add<Stickers>(space + "Stickers");
    r.Add<StickerBookGameHandler>(space + "StickerBookGameHandler");
    r.Add<CreateTapAndDrag>(space + "CreateTapAndDrag");
    r.Add<StickerBookSpawnable>(space + "StickerBookSpawnable");
    r.Add<StickerController>(space + "StickerController");
    r.Add<SortingGroupUpdater>(space + "SortingGroupUpdater");
}

}  // namespace BexaBase::GameTemplates::StickerBook

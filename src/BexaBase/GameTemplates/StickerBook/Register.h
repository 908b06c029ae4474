#pragma once
// Registers the sticker book's components.

namespace BexaBase::GameTemplates::StickerBook {
void Register();
}

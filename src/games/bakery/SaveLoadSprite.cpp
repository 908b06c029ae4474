/*
 * Writes the painting's current result to a PNG file and later builds a sprite from that file.
 * Saving and loading meet only through FilePath, so both must see the same _fileName and the same
 * settings location. Either way round, a problem is logged and reported as false rather than
 * thrown on purpose.
 */
#include "games/bakery/SaveLoadSprite.h"

#include <system_error>

#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gfx/Png.h"
#include "engine/render/gfx/Texture.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace Bakery {

// The data folder is the one holding the settings file: settings at /data/app/s.json put the
// picture in /data/app/Tobrel/Generated. Without a settings file the system's temporary folder
// stands in.
std::filesystem::path SaveLoadSprite::FilePath() const {
    const auto& settings = platform::Settings::Instance().File();
    const std::filesystem::path data =
        settings.empty() ? std::filesystem::temp_directory_path() : settings.parent_path();
    return data / "Tobrel" / "Generated" / _fileName;
}

bool SaveLoadSprite::SaveSprite() {
    if (!_paintManager || !_paintManager->Initialized()) {
        platform::Warning("picture {} not saved: the painting is not ready", _fileName);
        return false;
    }
    const auto& result = *_paintManager->Result();
    const auto path = FilePath();
    std::string error;
    // Written aside and renamed over the old file, so a failed save leaves the last picture whole.
    if (!engine::gfx::WritePng(path, {result.Width(), result.Height()}, result.Pixels(), &error)) {
        platform::Warning("picture {} not saved: {}", _fileName, error);
        return false;
    }
    platform::Log("picture saved at {}", path.string());
    return true;
}

bool SaveLoadSprite::LoadSprite() {
    const auto path = FilePath();
    std::string error;
    std::error_code ec;
    // Looks at the entry itself without following links, so a link to nowhere counts as present
    // and goes on to Load. The error code overload keeps a failed lookup from throwing.
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) {
        platform::Warning("picture {} not loaded: it has not been saved", _fileName);
        return false;
    }
    auto texture = engine::gfx::Texture::Load(path, &error);
    if (!texture) {
        // Kept aside rather than lost to the next save.
        platform::Warning("picture {} not loaded: {}", _fileName, error);
        platform::SetAside(path);
        return false;
    }
    // Checked after the file has been read, so an unreadable picture is set aside even when there
    // is no renderer to show it on.
    if (!_spriteRenderer) {
        platform::Warning("picture {} not shown: no renderer", _fileName);
        return false;
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = _fileName;
    sprite->texture = std::move(texture);
    sprite->pivot = {0.5f, 0.5f};
    // At 100 pixels per unit a picture 512 pixels wide stands 5.12 units wide.
    sprite->pixelsPerUnit = kPixelsPerUnit;
    _spriteRenderer->sprite = std::move(sprite);
    return true;
}

}  // namespace Bakery

#pragma once
// Keeps a finished painting as a picture file under the data folder and shows it again on a renderer later.

#include <filesystem>
#include <string>

#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Bakery {

/// Saves replace the file only once the new picture is fully written; a failed save or an unreadable file is
/// logged and leaves the old file and the shown sprite as they were.
class SaveLoadSprite : public engine::Component {
public:
    static void Describe(engine::Type<SaveLoadSprite>& type) {
        type.Field("_fileName", &SaveLoadSprite::_fileName)
            .Field("_paintManager", &SaveLoadSprite::_paintManager)
            .Field("_spriteRenderer", &SaveLoadSprite::_spriteRenderer)
            .Operation("SaveSprite", &SaveLoadSprite::SaveSprite)
            .Operation("LoadSprite", &SaveLoadSprite::LoadSprite);
    }

    /// True when the picture was written.
    bool SaveSprite();
    /// True when a picture was read and is shown.
    bool LoadSprite();
    /// data folder / "Tobrel" / "Generated" / `_fileName`.
    std::filesystem::path FilePath() const;

    static constexpr float kPixelsPerUnit = 100;

    std::string _fileName;
    engine::Handle<BexaBase::Core::GameTemplates::Coloring::PaintBoard> _paintManager;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
};

}  // namespace Bakery

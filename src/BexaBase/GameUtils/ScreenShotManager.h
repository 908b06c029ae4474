#pragma once
// The photo moment: captures the screen into a temporary PNG, watermarks it, and saves a copy into the gallery
// album with a result popup.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/render/gfx/Texture.h"
#include "engine/scene/EventList.h"
#include "utilities/SingletonComponent.h"

namespace BexaBase::GameUtils {

/// One temporary capture at a time, replaced by every capture; gallery copies carry the watermark.
class ScreenShotManager : public utilities::SingletonComponent<ScreenShotManager> {
public:
    static void Describe(engine::Type<ScreenShotManager>& type);

    static constexpr const char* SCREEN_SHOT_DIRECTION_NAME = "ScreenShots";
    static constexpr const char* SCREEN_SHOT_FILE_NAME = "TempScreenShot.png";
    static constexpr const char* kAlbum = "Gilvo Cooking";
    static constexpr int kMarginRight = 20;   // pixels from the right edge
    static constexpr int kMarginBottom = 10;  // pixels from the bottom edge

    void TakeScreenshotAndSave(bool saveToGallery);
    /// The temporary capture as a texture; null when there is none.
    std::shared_ptr<engine::gfx::Texture> GetScreenshot() const;
    void SaveScreenshotToGalleryWithWatermark();
    void AddWaterMark(engine::gfx::Texture& texture);
    bool SaveTextureToFile(const engine::gfx::Texture& texture);
    void SaveToDeviceGallery(std::shared_ptr<engine::gfx::Texture> screenshot);
    std::shared_ptr<engine::gfx::Texture> TakeScreenshot();
    void DeletePreviousScreenShot();

    /// "Screenshot{yyyyMMddHHmmss}.png" of a local time.
    static std::string GalleryFileName(std::time_t when);
    const std::filesystem::path& FilePath() const { return filePath_; }

    /// Raised after every capture; listeners are added in code.
    engine::EventList<> OnScreenshotTaken;
    std::shared_ptr<const engine::Sprite> waterMark;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Capture(bool saveToGallery);
    void ShowResult(bool success, const std::string& fileName);

    std::filesystem::path folderPath_, filePath_;
    std::string saved_, failed_, savedToGallery_, permissionDenied_, okText_;
};

}  // namespace BexaBase::GameUtils

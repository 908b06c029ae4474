/*
 * Captures the screen, keeps the picture as one temporary PNG and sends marked copies to the
 * device gallery. Awake settles the paths, and Start creates the folder and fetches the popup
 * texts, so both must have run before a capture. A capture is a routine that ends by raising its
 * event, while the temporary file lets a later call load the same picture again. A gallery save
 * prepares the pixels on the calling thread, encodes and stores them on a worker, and then reports
 * through a popup.
 */
#include "BexaBase/GameUtils/ScreenShotManager.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>
#include <system_error>

#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "Quibbo/PluginManager.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/gfx/Png.h"
#include "engine/scene/Background.h"
#include "platform/Gallery.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace BexaBase::GameUtils {

using Quibbo::Modules::Localization::LocalizationManager;

void ScreenShotManager::Describe(engine::Type<ScreenShotManager>& type) {
    type.Field("waterMark", &ScreenShotManager::waterMark)
        .Operation("TakeScreenshotAndSave", &ScreenShotManager::TakeScreenshotAndSave)
        .Operation("SaveScreenshotToGalleryWithWatermark", &ScreenShotManager::SaveScreenshotToGalleryWithWatermark)
        .Operation("DeletePreviousScreenShot", &ScreenShotManager::DeletePreviousScreenShot);
}

void ScreenShotManager::Awake() {
    SingletonComponent::Awake();
    const auto& settings = platform::Settings::Instance().File();
    // The captures go beside the settings file, or under the system's temporary directory when the
    // settings have no file.
    const std::filesystem::path data =
        settings.empty() ? std::filesystem::temp_directory_path() : settings.parent_path();
    folderPath_ = data / SCREEN_SHOT_DIRECTION_NAME;
    filePath_ = folderPath_ / SCREEN_SHOT_FILE_NAME;
}

// The texts are fetched once and kept, so later popups show what the localization returned at
// start.
void ScreenShotManager::Start() {
    saved_ = LocalizationManager::GetLocalizedText("Saved Successfully", "Saved Successfully");
    failed_ = LocalizationManager::GetLocalizedText("Failed to save", "Failed to save!");
    savedToGallery_ = LocalizationManager::GetLocalizedText("Saved to gallery", "Saved to gallery!");
    permissionDenied_ =
        LocalizationManager::GetLocalizedText("Permission-Denied", "Permission denied for saving media to device.");
    okText_ = LocalizationManager::GetLocalizedText("ok", "OK");
    std::error_code ec;
    // With an error code the call does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(folderPath_, ec);
}

void ScreenShotManager::TakeScreenshotAndSave(bool saveToGallery) { StartRoutine(Capture(saveToGallery)); }

// The old file is deleted first, so after a failed capture GetScreenshot finds nothing rather than
// the previous picture. The event is raised even when nothing was captured, and it does not wait
// for the gallery save to finish.
engine::Routine ScreenShotManager::Capture(bool saveToGallery) {
    DeletePreviousScreenShot();
    // The screen is read only once the frame is complete.
    co_await engine::EndOfFrame();
    auto texture = TakeScreenshot();
    if (texture) SaveTextureToFile(*texture);
    // A null texture is passed on as well, because SaveToDeviceGallery answers it with the failure
    // popup.
    if (saveToGallery) SaveToDeviceGallery(texture);
    OnScreenshotTaken.Raise();
}

std::shared_ptr<engine::gfx::Texture> ScreenShotManager::TakeScreenshot() { return engine::ScreenCapture::Take(); }

bool ScreenShotManager::SaveTextureToFile(const engine::gfx::Texture& texture) {
    std::string error;
    if (engine::gfx::WritePng(filePath_, {texture.Width(), texture.Height()}, texture.Pixels(), &error)) return true;
    platform::Error("the screenshot cannot be written: {}", error);
    return false;
}

std::shared_ptr<engine::gfx::Texture> ScreenShotManager::GetScreenshot() const {
    std::error_code ec;
    // A missing file is an ordinary case and gives null without a log entry; a file that exists
    // but cannot be loaded is logged.
    if (!std::filesystem::is_regular_file(filePath_, ec)) return nullptr;
    std::string error;
    auto texture = engine::gfx::Texture::Load(filePath_, &error);
    if (!texture) platform::Error("the screenshot cannot be read: {}", error);
    return texture;
}

void ScreenShotManager::DeletePreviousScreenShot() {
    std::error_code ec;
    // Removing a file that is not there is no error, and any other failure is dropped instead of
    // thrown.
    std::filesystem::remove(filePath_, ec);
}

// Blends the mark into the corner given by the two margins. It works on a copy of the pixels and
// hands them back in one go at the end; without a mark the texture stays untouched.
void ScreenShotManager::AddWaterMark(engine::gfx::Texture& texture) {
    platform::Log("Adding watermark...");
    if (!waterMark || !waterMark->texture) return;
    const engine::gfx::Texture& mark = *waterMark->texture;
    const int w = mark.Width(), h = mark.Height();
    const int width = texture.Width(), height = texture.Height();
    std::vector<uint8_t> pixels = texture.Pixels();
    const auto& markPixels = mark.Pixels();
    for (int i = 0; i < h; ++i) {
        const int y = kMarginBottom + i;
        // Rows and columns that fall outside the picture are skipped, so a mark larger than the
        // picture is cut off rather than written out of bounds.
        if (y < 0 || y >= height) continue;
        for (int k = 0; k < w; ++k) {
            // A mark 100 wide on a picture 1080 wide covers columns 960 to 1059, which leaves the
            // margin of 20 free.
            const int x = width - w - kMarginRight + k;
            if (x < 0 || x >= width) continue;
            // Pixels are four bytes each in packed rows; widening to size_t before multiplying
            // keeps a large picture's index from overflowing an int.
            const uint8_t* m = &markPixels[(size_t(i) * size_t(w) + size_t(k)) * 4];
            uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
            const float a = std::clamp(float(m[3]) / 255.f, 0.f, 1.f);
            // The mark's alpha sets how far each value moves towards the mark: with alpha 51 the
            // share is 0.2, so 100 under a mark value of 200 becomes 120.
            for (int c = 0; c < 4; ++c) p[c] = uint8_t(std::lround(float(p[c]) + (float(m[c]) - float(p[c])) * a));
        }
    }
    texture.SetPixels(std::move(pixels));
}

// Works from the temporary file, so a capture must have been written before; otherwise the null
// texture leads to the failure popup.
void ScreenShotManager::SaveScreenshotToGalleryWithWatermark() {
    auto texture = GetScreenshot();
    if (texture) {
        AddWaterMark(*texture);
        SaveTextureToFile(*texture);
    }
    SaveToDeviceGallery(texture);
}

// The name has a resolution of one second. localtime_r fills the local struct, where localtime
// would use a buffer shared between threads.
std::string ScreenShotManager::GalleryFileName(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return fmt::format("Screenshot{:%Y%m%d%H%M%S}.png", local);
}

void ScreenShotManager::SaveToDeviceGallery(std::shared_ptr<engine::gfx::Texture> screenshot) {
    if (!screenshot) {
        // Nothing was captured: say so rather than stay silent.
        platform::Log("Media save result: False ");
        ShowResult(false, "");
        return;
    }
    // The mark is drawn on a copy, so the caller's texture stays as it was.
    auto copy = engine::gfx::Texture::FromPixels(screenshot->Width(), screenshot->Height(), screenshot->Pixels());
    AddWaterMark(*copy);
    const std::string fileName = GalleryFileName(std::time(nullptr));
    // Encoding a full-screen picture takes a good part of a second: the worker does it, and the gallery answers on
    // a later frame, as every service does.
    const engine::Handle<ScreenShotManager> self(this);
    // Only plain pixels go to the worker: a texture belongs to the drawing thread.
    engine::Background::Run([self, size = glm::ivec2(copy->Width(), copy->Height()), pixels = copy->Pixels(),
                             fileName] {
        std::string error;
        std::string path;
        bool success = false;
        // If the encoding fails, success stays false and error keeps the encoder's message for the
        // warning below.
        if (auto bytes = engine::gfx::EncodePng(size, pixels, &error)) {
            const auto result = platform::Gallery::SaveBytes(*bytes, kAlbum, fileName);
            success = result.success;
            path = result.path.string();
            error = result.error;
        }
        // The worker returns this step instead of showing the popup itself. It captures by value,
        // since the worker's locals are gone when it runs.
        return [self, success, path, error, fileName] {
            if (!success) platform::Warning("the picture was not saved to the gallery: {}", error);
            platform::Log("Media save result: {} {}", success ? "True" : "False", path);
            // Only the popup needs the manager; the log entries above are written without it. With
            // an empty path the popup names the requested file instead.
            if (self)
                self->ShowResult(success, path.empty() ? fileName : std::filesystem::path(path).filename().string());
        };
    });
}

void ScreenShotManager::ShowResult(bool success, const std::string& fileName) {
    auto facade = ::PluginManager::Instance;
    if (!facade) return;
    if (success)
        facade->ShowPopUpWithSingleButton(saved_, fileName + " " + savedToGallery_, okText_, nullptr, false);
    else
        facade->ShowPopUpWithSingleButton(failed_, permissionDenied_, okText_, nullptr, false);
}

}  // namespace BexaBase::GameUtils

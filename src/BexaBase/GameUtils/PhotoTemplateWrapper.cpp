/*
 * Shows a photo frame made from a template and runs the steps of taking, loading and saving a
 * screenshot from it. PhotoTemplateWrapper owns the one active photo and raises events as it comes
 * and goes; GetScreenshot sits inside that photo and reaches the wrapper through its Instance. A
 * snap request goes from the wrapper to the frame's SnapActions, and what follows depends on the
 * listeners there. Capture, loading and gallery saving are left to ScreenShotManager.
 */
#include "BexaBase/GameUtils/PhotoTemplateWrapper.h"

#include "BexaBase/GameUtils/ScreenShotManager.h"
#include "Quibbo/Analytics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "platform/Log.h"

namespace BexaBase::GameUtils {

void PhotoTemplateWrapper::Describe(engine::Type<PhotoTemplateWrapper>& type) {
    type.Field("photoTemplate", &PhotoTemplateWrapper::_photoTemplate)
        .Field("OnPhotoShownEvent", &PhotoTemplateWrapper::OnPhotoShownEvent)
        .Field("BeforePhotoClick", &PhotoTemplateWrapper::BeforePhotoClick)
        .Field("OnPhotoClick", &PhotoTemplateWrapper::OnPhotoClick)
        .Field("OnPhotoHiddenEvent", &PhotoTemplateWrapper::OnPhotoHiddenEvent)
        .Operation("EnablePhoto", &PhotoTemplateWrapper::EnablePhoto)
        .Operation("SnapPhoto", &PhotoTemplateWrapper::SnapPhoto)
        .Operation("DisablePhoto", &PhotoTemplateWrapper::DisablePhoto);
}

void PhotoTemplateWrapper::EnablePhoto() {
    // The old photo goes at once, before its successor is made, so two are never active together.
    // Replacing it this way does not raise OnPhotoHiddenEvent.
    if (_activePhoto) DestroyImmediate(*_activePhoto);
    _activePhoto = engine::Handle<engine::Object>(&Instantiate(*_photoTemplate, &GetTransform()));
    OnPhotoShownEvent.Raise();
}

void PhotoTemplateWrapper::SnapPhoto() {
    platform::Log("SnapPhoto called");
    if (!_activePhoto) {
        platform::Log("_activePhoto is null");
        return;
    }
    if (auto* frame = _activePhoto->GetComponentInChildren<GetScreenshot>()) {
        // Only the first frame found under the photo is told, and the analytics event is logged
        // only when there is one.
        frame->SnapActions.Raise();
        Quibbo::Analytics::LogEvent("Screenshot button clicked");
        platform::Log("SnapPhoto");
    } else {
        platform::Log("No getScreenshot found");
    }
}

void PhotoTemplateWrapper::DisablePhoto() {
    if (!_activePhoto) return;
    Destroy(*_activePhoto);
    // Cleared before the event, so a listener that calls DisablePhoto again returns early and does
    // not raise it twice.
    _activePhoto.Reset();
    OnPhotoHiddenEvent.Raise();
}

void GetScreenshot::Describe(engine::Type<GetScreenshot>& type) {
    type.Field("targetSpriteRendererOrImage", &GetScreenshot::_targetSpriteRendererOrImage)
        .Field("SnapActions", &GetScreenshot::SnapActions)
        .Operation("SnapPhoto", &GetScreenshot::SnapPhoto)
        .Operation("ReadyForPhoto", &GetScreenshot::ReadyForPhoto)
        .Operation("TakeScreenShot", &GetScreenshot::TakeScreenShot)
        .Operation("LoadScreenShot", &GetScreenshot::LoadScreenShot)
        .Operation("SaveToGallery", &GetScreenshot::SaveToGallery)
        .Operation("DisableTemplate", &GetScreenshot::DisableTemplate);
}

// One hook shared by all frames, returned by reference so that other code can assign it. It starts
// empty, and TakeScreenShot then skips it.
std::function<void()>& GetScreenshot::SequenceConfetti() {
    static std::function<void()> confetti;
    return confetti;
}

// Takes the way through the wrapper, so the frame that reacts is the one in the active photo, not
// necessarily this one.
void GetScreenshot::SnapPhoto() {
    if (auto wrapper = PhotoTemplateWrapper::Instance()) wrapper->SnapPhoto();
}

void GetScreenshot::ReadyForPhoto() {
    if (auto wrapper = PhotoTemplateWrapper::Instance()) wrapper->BeforePhotoClick.Raise();
    platform::Log("ReadyForPhoto");
}

void GetScreenshot::TakeScreenShot() {
    // Listeners run before the capture is requested, so they can still prepare the scene; the
    // confetti hook runs after the request.
    if (auto wrapper = PhotoTemplateWrapper::Instance()) wrapper->OnPhotoClick.Raise();
    ScreenShotManager::Instance()->TakeScreenshotAndSave(false);
    if (auto& confetti = SequenceConfetti()) confetti();
    platform::Log("TakeScreenShot method");
}

void GetScreenshot::LoadScreenShot() {
    auto texture = ScreenShotManager::Instance()->GetScreenshot();
    // Needs a screenshot to exist already; without one the target keeps its present picture.
    if (!texture) {
        platform::Error("No screenshot found");
        return;
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "Screenshot";
    sprite->texture = texture;
    sprite->pivot = {0.5f, 0.5f};
    if (!_targetSpriteRendererOrImage) {
        platform::Error("Invalid target to load screenshot");
        return;
    }
    // A target with both components gets the sprite on its SpriteRenderer only.
    if (auto* renderer = _targetSpriteRendererOrImage->GetComponent<engine::SpriteRenderer>())
        renderer->sprite = sprite;
    else if (auto* image = _targetSpriteRendererOrImage->GetComponent<engine::Image>())
        image->sprite = sprite;
    else
        platform::Error("Invalid target to load screenshot");
}

void GetScreenshot::SaveToGallery() { ScreenShotManager::Instance()->SaveScreenshotToGalleryWithWatermark(); }

void GetScreenshot::DisableTemplate() {
    // When this frame belongs to the active photo, the call destroys the frame's own object, so
    // nothing that uses the frame should follow it.
    if (auto wrapper = PhotoTemplateWrapper::Instance()) wrapper->DisablePhoto();
}

}  // namespace BexaBase::GameUtils

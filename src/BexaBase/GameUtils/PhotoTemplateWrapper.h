#pragma once
// The photo frame shown over a finished scene: shown, snapped and closed; and the steps its buttons and animation
// trigger.

#include <functional>

#include "engine/data/Type.h"
#include "engine/scene/EventList.h"
#include "utilities/SingletonComponent.h"

namespace BexaBase::GameUtils {

/// Shows and hides the one photo frame, and offers its camera button.
class PhotoTemplateWrapper : public utilities::SingletonComponent<PhotoTemplateWrapper> {
public:
    static void Describe(engine::Type<PhotoTemplateWrapper>& type);

    /// Shows a frame from the template; a frame already shown is replaced, so none is left that nothing closes.
    void EnablePhoto();
    void SnapPhoto();
    void DisablePhoto();
    engine::Object* ActivePhoto() const { return _activePhoto.TryGet(); }

    engine::Handle<engine::Object> _photoTemplate;
    engine::EventList<> OnPhotoShownEvent, BeforePhotoClick, OnPhotoClick, OnPhotoHiddenEvent;

private:
    engine::Handle<engine::Object> _activePhoto;
};

/// The photo frame's own steps: get ready, take the picture, show it, save it, close.
class GetScreenshot : public engine::Component {
public:
    static void Describe(engine::Type<GetScreenshot>& type);

    /// The game sequence player's confetti, set while a player exists; the picture is taken under it.
    static std::function<void()>& SequenceConfetti();

    /// The frame's camera button: the wrapper's snap.
    void SnapPhoto();
    void ReadyForPhoto();
    void TakeScreenShot();
    void LoadScreenShot();
    void SaveToGallery();
    void DisableTemplate();

    engine::Handle<engine::Object> _targetSpriteRendererOrImage;
    engine::EventList<> SnapActions;
};

}  // namespace BexaBase::GameUtils

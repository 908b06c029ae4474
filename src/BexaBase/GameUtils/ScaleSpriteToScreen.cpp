/*
 * Once, at start, sets the object's local scale so that the sprite's width and height each match
 * the main camera's view.
 */
#include "BexaBase/GameUtils/ScaleSpriteToScreen.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "platform/Log.h"

namespace BexaBase::GameUtils {

void ScaleSpriteToScreen::Describe(engine::Type<ScaleSpriteToScreen>& type) {
    type.Field("spriteRenderer", &ScaleSpriteToScreen::spriteRenderer)
        .Field("scaleFactor", &ScaleSpriteToScreen::scaleFactor);
}

void ScaleSpriteToScreen::Start() {
    if (!spriteRenderer || !spriteRenderer->sprite) {
        platform::Error("ScaleSpriteToScreen: no sprite renderer is assigned ({})", GetObject().Path());
        return;
    }
    engine::Camera* camera = engine::Camera::Main();
    // The orthographic size is half the view's height; 5.76 is used when there is no main camera.
    const float half = camera ? camera->orthographicSize : 5.76f;
    const float height = 2 * half;
    // The float height is multiplied in first, so no integer division can occur: a half of 5 on a
    // 1920 by 1080 screen gives a view 10 high and about 17.78 wide.
    const float width = height * engine::Screen::Width() / engine::Screen::Height();
    const glm::vec2 size = spriteRenderer->sprite->Size();
    GetTransform().SetLocalScale({width / size.x, height / size.y, 1});
}

}  // namespace BexaBase::GameUtils

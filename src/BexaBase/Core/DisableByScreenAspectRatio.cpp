/*
 * Decides once, in Awake, and leaves the object alone without a main camera.
 */
#include "BexaBase/Core/DisableByScreenAspectRatio.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

void DisableByScreenAspectRatio::Awake() {
    if (engine::Camera::Main() && engine::Screen::Aspect() <= minScreenRatioToDisable) GetObject().SetActive(false);
}

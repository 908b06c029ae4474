/*
 * Keeps the general hold and the curtain's hold separately, so releasing one leaves the other's
 * value unchanged, and refreshes the panel after each change.
 */
#include "Quibbo/Modules/PopUp/TouchBlockHandler.h"

namespace Quibbo {

void TouchBlockHandler::Start() { Apply(); }

void TouchBlockHandler::BlockTouch(bool value) {
    held_ = value;
    Apply();
}

void TouchBlockHandler::BlockTouchForCurtain(bool value) {
    curtainHeld_ = value;
    Apply();
}

void TouchBlockHandler::Apply() {
    if (touchBlockPanel) touchBlockPanel->SetActive(!IsTouchEnabled());
}

}  // namespace Quibbo

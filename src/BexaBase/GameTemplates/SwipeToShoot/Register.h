#pragma once
// Registers the swipe-to-shoot game's components.

namespace BexaBase::GameTemplates::SwipeToShoot {
void Register();
}

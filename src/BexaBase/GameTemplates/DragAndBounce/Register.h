#pragma once
// Registers the bouncing toy's components.

namespace BexaBase::GameTemplates::DragAndBounce {
void Register();
}

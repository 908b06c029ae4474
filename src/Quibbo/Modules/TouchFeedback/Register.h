#pragma once
// Registers the touch feedback and seasonal snow components.

namespace Quibbo::Modules::TouchFeedback {
void Register();
}

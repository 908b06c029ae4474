#pragma once
// Registers the cross-promotion components: the catalogue holders and every screen that shows them.

namespace Quibbo::Modules::MoreApps {
void Register();
}

#pragma once
// Registers the advertising module's component types.

namespace Quibbo::Modules::Ads {

void Register();

}  // namespace Quibbo::Modules::Ads

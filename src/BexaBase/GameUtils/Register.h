#pragma once
// Registers the kit's interaction components.

namespace BexaBase::GameUtils {

void Register();

}  // namespace BexaBase::GameUtils

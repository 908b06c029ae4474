#pragma once
// Registers the start-up initializer, its modules, the consent form and the usage reporter.

namespace Quibbo::Initializer {

void Register();

}  // namespace Quibbo::Initializer

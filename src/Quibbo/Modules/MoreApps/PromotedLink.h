#pragma once
// A promoted app's store page: a grown-up action, opened only after the parental gate.

#include <string>
#include <string_view>

namespace Quibbo::Modules::MoreApps {

/// Whether a downloaded or configured link may be opened as a store page: http, https or market, nothing else.
bool IsStoreLink(std::string_view link);

/// Shows the parental gate and, once it is passed, opens `link` through the app's one opener (no shell). A link of
/// another kind, or no facade to ask the gate of, is logged and opens nothing.
void OpenStoreLink(const std::string& link);

}  // namespace Quibbo::Modules::MoreApps

#pragma once
// Opening web, mail and store links in the user's own programs.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Hands `url` to the desktop's opener (`xdg-open`) as one argument, without a shell, and does not wait for it.
/// Only http, https, mailto and market links are opened; anything else is refused with a log line and false.
/// With a recorder set, an accepted link goes to the recorder instead and nothing is opened.
bool OpenUrl(std::string_view url);

/// Installs (or, with an empty function, removes) the process-wide recorder that replaces opening.
void SetUrlRecorder(std::function<void(std::string_view)> recorder);

/// Percent-encodes every byte except the unreserved characters of RFC 3986 (letters, digits, "-._~").
std::string EscapeUrlComponent(std::string_view text);

}  // namespace platform

#pragma once
// The X screen as the user sees it: what reaches it, and when.

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

/// Launches `command` and polls the screen until the first of its pictures shows there, then ends it. Seconds from
/// the launch, or a negative number (and a reason) when nothing showed within `limitSeconds`.
double SecondsToFirstPicture(const std::vector<std::string>& command, double limitSeconds, std::string* error);
/// The whole screen as a PNG.
bool GrabScreen(const std::filesystem::path& png, std::string* error);

}  // namespace bench

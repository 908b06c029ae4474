#pragma once
// Which registered types the code and the tests make, read from their sources, for the content check.

#include <filesystem>
#include <set>
#include <string>

namespace play {

/// The type names that the sources under `root` make: `AddComponent<T>` in `src/`; in `tests/`, the types a test
/// names as a template's argument, by a quoted registered name, or as a component key of its own scenes and
/// templates (written in the tests as YAML). Names as written: a class's own name or a registered qualified one.
std::set<std::string> TypesMadeBySources(const std::filesystem::path& root);

/// Whether `registered` (a qualified name such as "HayBlocks.CreateSmoothDraggable") is among `made`, by its full
/// name or its last part.
bool IsMade(const std::set<std::string>& made, const std::string& registered);

}  // namespace play

#include "games/Families.h"

namespace games::cutting {

// The slicer is plain geometry with no components of its own; the cutting game's components register here.
void Register() {}

}  // namespace games::cutting

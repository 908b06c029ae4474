#include "utilities/Utilities.h"

#include "engine/data/Type.h"
#include "utilities/AssetLoadInitHandler.h"
#include "utilities/AssetLoadRunner.h"

namespace utilities {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<AssetLoadInitHandler>("Utilities.AssetLoadInitHandler");
    registry.Add<AssetLoadRunner>("Utilities.AssetLoadRunner");
}

}  // namespace utilities

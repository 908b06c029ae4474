/*
 * Starts the label lookups afresh whenever such a component awakes.
 */
#include "utilities/AssetLoadInitHandler.h"

#include "utilities/AssetLabelLoader.h"

namespace utilities {

void AssetLoadInitHandler::Awake() { AssetLabelLoader::Init(AssetLocations::DefaultLabels()); }

}  // namespace utilities

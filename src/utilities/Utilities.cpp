/*
 * Enters the component classes in the engine's shared registry, each under a qualified name that
 * FullTypeName then returns for log lines.
 */
#include "utilities/Utilities.h"

#include "engine/data/Type.h"
#include "utilities/AssetLoadInitHandler.h"
#include "utilities/AssetLoadRunner.h"
#include "utilities/DirectionalSafeArea.h"
#include "utilities/ExtendedSafeArea.h"
#include "utilities/HorizontalSpanLayoutGroup.h"
#include "utilities/SafeHeightArea.h"
#include "utilities/SafeWidthArea.h"

namespace utilities {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<AssetLoadInitHandler>("Utilities.AssetLoadInitHandler");
    registry.Add<AssetLoadRunner>("Utilities.AssetLoadRunner");
    // The bases SafeAreaPanel and SafeMarginPanel have no entry: both leave Fit pure virtual, so
    // neither can be created as an object.
    registry.Add<SafeHeightArea>("Utilities.SafeHeightArea");
    registry.Add<SafeWidthArea>("Utilities.SafeWidthArea");
    registry.Add<DirectionalSafeArea>("Utilities.DirectionalSafeArea");
    registry.Add<ExtendedSafeArea>("Utilities.ExtendedSafeArea");
    registry.Add<HorizontalSpanLayoutGroup>("Utilities.HorizontalSpanLayoutGroup");
}

}  // namespace utilities

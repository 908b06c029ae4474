#pragma once
// Placed in a start-up scene: initialises the label loader with the app's labels when created.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace utilities {

/// Calls AssetLabelLoader::Init with the five labels at creation.
class AssetLoadInitHandler : public engine::Component {
public:
    static void Describe(engine::Type<AssetLoadInitHandler>&) {}

protected:
    void Awake() override;
};

}  // namespace utilities

#pragma once
// The first network's test devices, and a button that opens the network's own inspector.

#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace Quibbo {

/// Holds the test device ids; with `_useAdsInspector` its button opens the inspector, else its canvas is hidden.
class AdmobInspector : public engine::Component {
public:
    static void Describe(engine::Type<AdmobInspector>& type) {
        type.Field("TestDeviceIds", &AdmobInspector::TestDeviceIds)
            .Field("_useAdsInspector", &AdmobInspector::_useAdsInspector)
            .Field("_openAdsInspectorButton", &AdmobInspector::_openAdsInspectorButton);
    }

    std::vector<std::string> TestDeviceIds;
    bool _useAdsInspector = false;
    engine::Handle<engine::Button> _openAdsInspectorButton;

protected:
    void Start() override;
};

/// The ad settings asset made for the packaging tools; it has no fields.
class AdsPreferencesAsset : public engine::DataAsset {};

}  // namespace Quibbo

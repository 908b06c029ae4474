/*
 * Wires the inspector button once at start, either to open the network's inspector or to put its
 * canvas away.
 */
#include "Quibbo/Modules/Ads/AdmobInspector.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "platform/Log.h"
#include "platform/ads/Ads.h"

namespace Quibbo {

void AdmobInspector::Start() {
    if (!_openAdsInspectorButton) return;
    if (_useAdsInspector) {
        _openAdsInspectorButton->onClick.AddListener([] {
            // Looked up at each press and not at start, so a press does nothing while there is no
            // network.
            auto network = platform::ads::Network(platform::ads::NetworkId::First);
            if (!network) return;
            network->OpenInspector([](std::optional<platform::ads::AdError> error) {
                if (error) platform::Log("Ads Inspector Found an error : {}", error->message);
            });
        });
    } else if (auto* canvas = _openAdsInspectorButton->GetObject().GetComponentInParent<engine::Canvas>()) {
        // Switches off the whole parent canvas, with everything else on it.
        canvas->GetObject().SetActive(false);
    }
}

}  // namespace Quibbo

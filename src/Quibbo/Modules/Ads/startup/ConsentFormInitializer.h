#pragma once
// The consent module, in its simplest form: until a consent form is part of the start-up, consent counts as given
// outside the regional mode, so that the first network can start behind it.

#include "Quibbo/Modules/Ads/startup/ModuleInitializer.h"

namespace Quibbo {

/// Answers the consent question for the ad modules; `CanRequestAds` is read by the first network's module.
class ConsentFormInitializer : public ModuleInitializerSingleton<ConsentFormInitializer> {
public:
    static void Describe(engine::Type<ConsentFormInitializer>& type) { type.Base<ModuleInitializer>(); }

    void Initialize(Action onSuccess, Action onFailure) override;

    bool CanRequestAds = false;
};

}  // namespace Quibbo

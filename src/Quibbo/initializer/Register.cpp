/*
 * Ties the start-up component types to the names they are registered under, all in one call on the
 * shared registry.
 */
#include "Quibbo/initializer/Register.h"

#include "Quibbo/Modules/Analytics/AppUsageDataHandler.h"
#include "Quibbo/initializer/ConsentFormInitializer.h"
#include "Quibbo/initializer/ConsentFormPanel.h"
#include "Quibbo/initializer/FirebaseModuleInitializer.h"
#include "Quibbo/initializer/GamingServicesInitializer.h"
#include "Quibbo/initializer/InternetConnectivityInitializer.h"
#include "Quibbo/initializer/TheInitializer.h"
#include "Quibbo/initializer/UmpPrivacyButton.h"
#include "engine/data/Type.h"

namespace Quibbo::Initializer {

void Register() {
    auto& registry = engine::Registry::Instance();
    // The base first: the modules' types refer to it.
    registry.Add<ModuleInitializer>("Quibbo.Initializer.ModuleInitializer");
    // Not a module itself, but its _moduleInitializers field holds handles to the base type, so it
    // too comes after the base.
    registry.Add<TheInitializer>("Quibbo.Initializer.TheInitializer");
    registry.Add<InternetConnectivityInitializer>("Quibbo.Initializer.InternetConnectivityInitializer");
    registry.Add<FirebaseModuleInitializer>("Quibbo.Initializer.FirebaseModuleInitializer");
    registry.Add<ConsentFormInitializer>("Quibbo.Initializer.ConsentFormInitializer");
    registry.Add<GamingServicesInitializer>("Quibbo.Initializer.GamingServicesInitializer");
    registry.Add<ConsentFormPanel>("Quibbo.Initializer.ConsentFormPanel");
    registry.Add<UmpPrivacyButton>("Quibbo.Initializer.UmpPrivacyButton");
    // The registered name is a plain string, independent of where the call is made: this type is
    // added here but keeps the Quibbo.Analytics prefix.
    registry.Add<Analytics::AppUsageDataHandler>("Quibbo.Analytics.AppUsageDataHandler");
}

}  // namespace Quibbo::Initializer

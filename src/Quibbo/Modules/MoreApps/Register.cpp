/*
 * Enters the cross-promotion types of several modules in the engine's registry, each under a
 * dotted name, through a single call to Register.
 */
#include "Quibbo/Modules/MoreApps/Register.h"

#include "Quibbo/Modules/GilvoStore/GilvoStoreHandler.h"
#include "Quibbo/Modules/InterstitialVideoMoreApp/InterstitialMoreAppsHandler.h"
#include "Quibbo/Modules/MoreApps/FloatingMoreAppsHandler.h"
#include "Quibbo/Modules/MoreApps/MoreAppsHandler.h"
#include "Quibbo/Modules/MoreApps/MoreAppsScrollHandler.h"
#include "Quibbo/Modules/MoreApps/PreHomeScreenMoreAppLinkHandler.h"
#include "Quibbo/Modules/OtherBrandMoreApps/DovuPlusMoreAppsHandler.h"
#include "engine/data/Type.h"

namespace Quibbo::Modules::MoreApps {

// Each name is a string written apart from its type, so renaming or moving a class leaves the
// registered name as it was. Keep the two in step on purpose: whatever looks a type up by name
// depends on the string, not on the C++ identifier.
void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<MoreAppsHandler>("Quibbo.Modules.MoreApps.MoreAppsHandler");
    registry.Add<MoreAppsScrollHandler>("Quibbo.Modules.MoreApps.MoreAppsScrollHandler");
    registry.Add<FloatingMoreAppsHandler>("Quibbo.Modules.MoreApps.FloatingMoreAppsHandler");
    registry.Add<PreHomeScreenMoreAppLinkHandler>("Quibbo.Modules.MoreApps.PreHomeScreenMoreAppLinkHandler");
    registry.Add<MoreAppsAutoScroll>("Quibbo.Modules.MoreApps.MoreAppsAutoScroll");
    registry.Add<MoreAppsScreenHandler>("Quibbo.Modules.MoreApps.MoreAppsScreenHandler");
    // From here on the types come from sibling namespaces, and the third part of each name follows
    // that namespace rather than MoreApps.
    registry.Add<GilvoStore::GilvoStoreHandler>("Quibbo.Modules.GilvoStore.GilvoStoreHandler");
    registry.Add<GilvoStore::GilvoStoreCanvas>("Quibbo.Modules.GilvoStore.GilvoStoreCanvas");
    registry.Add<GilvoStore::GilvoStoreItem>("Quibbo.Modules.GilvoStore.GilvoStoreItem");
    registry.Add<InterstitialVideoMoreApp::InterstitialMoreAppsHandler>(
        "Quibbo.Modules.InterstitialVideoMoreApp.InterstitialMoreAppsHandler");
    registry.Add<OtherBrandMoreApps::DovuPlusMoreAppsHandler>(
        "Quibbo.Modules.OtherBrandMoreApps.DovuPlusMoreAppsHandler");
    registry.Add<OtherBrandMoreApps::DovuPlusMoreAppButton>("Quibbo.Modules.OtherBrandMoreApps.DovuPlusMoreAppButton");
    // A plain struct, not a component: it is the element type of the _moreAppsLinks lists in
    // DovuPlusMoreAppsHandler and MoreAppLinksHandler.
    registry.Add<OtherBrandMoreApps::MoreAppsLinkData>("Quibbo.Modules.OtherBrandMoreApps.MoreAppsLinkData");
    registry.Add<OtherBrandMoreApps::MoreAppLinksHandler>("Quibbo.Modules.OtherBrandMoreApps.MoreAppLinksHandler");
}

}  // namespace Quibbo::Modules::MoreApps

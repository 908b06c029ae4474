/*
 * Fills and shows a panel of tiles if the catalogue is ready at Start; otherwise the panel stays
 * hidden, since Start does not try again.
 */
#include "Quibbo/Modules/MoreApps/FloatingMoreAppsHandler.h"

#include "Quibbo/Log.h"
#include "Quibbo/Modules/MoreApps/MoreAppsHandler.h"
#include "Quibbo/Modules/MoreApps/PromotedLink.h"
#include "engine/scene/Transform.h"

namespace Quibbo::Modules::MoreApps {

void FloatingMoreAppsHandler::Start() {
    if (moreAppPanel) moreAppPanel->SetActive(false);
    const auto holder = MoreAppsHandler::Instance();
    if (holder && holder->CanShowMoreApps()) {
        StartRoutine(LoadMoreApps());
        return;
    }
    Log::Print("More apps not ready!");
}

engine::Routine FloatingMoreAppsHandler::LoadMoreApps() {
    const auto holder = MoreAppsHandler::Instance();
    // Start has already seen the catalogue ready, so this wait normally ends at once. It also ends
    // when `holder` tests false, hence the second check below.
    const engine::Wait ready = engine::Until([holder] { return !holder || holder->CanShowMoreApps(); });
    co_await ready;
    // GetMoreApps is an optional that is dereferenced next, so it must hold a list.
    if (!holder || !holder->GetMoreApps() || !moreAppTemplate || !contentTransform) co_return;
    BuildMoreAppTiles(*this, *moreAppTemplate, contentTransform->GetTransform(), *holder->GetMoreApps(),
                      [](const MoreApp& app) {
                          Log::Print("Store link: " + app.storeLink);
                          OpenStoreLink(app.storeLink);
                      });
    if (moreAppPanel) moreAppPanel->SetActive(true);
}

}  // namespace Quibbo::Modules::MoreApps

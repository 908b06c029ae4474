#include "Quibbo/Modules/MoreApps/PromotedLink.h"

#include "Quibbo/PluginManager.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Url.h"

namespace Quibbo::Modules::MoreApps {

bool IsStoreLink(std::string_view link) {
    // Schemes are compared as written: a link that hides its kind behind odd letters is not a store page.
    return link.starts_with("https://") || link.starts_with("http://") || link.starts_with("market://");
}

void OpenStoreLink(const std::string& link) {
    if (!IsStoreLink(link)) {
        platform::Warning("Cross-promotion: \"{}\" is not a store page and is not opened", platform::Printable(link));
        return;
    }
    if (!PluginManager::Instance) {
        platform::Warning("Cross-promotion: no parental gate to ask, so \"{}\" is not opened",
                          platform::Printable(link));
        return;
    }
    PluginManager::Instance->ShowParentalGate([link] { platform::OpenUrl(link); });
}

}  // namespace Quibbo::Modules::MoreApps

#pragma once
// The holder of the more-apps catalogue that feeds the home screen's strip and floating buttons.

#include "Quibbo/Modules/MoreApps/CatalogueCache.h"
#include "engine/data/Type.h"
#include "utilities/SingletonComponent.h"

namespace Quibbo::Modules::MoreApps {

/// Refreshes the more-apps catalogue when its scene starts and hands its entries to the views.
class MoreAppsHandler : public utilities::SingletonComponent<MoreAppsHandler> {
public:
    static void Describe(engine::Type<MoreAppsHandler>&) {}

    static constexpr const char* LocalPath = "MoreApps/";
    static constexpr const char* MoreAppVersionPref = "MoreAppsVersion";
    static constexpr int Dimension = 256;

    /// The entry list is built and its pictures are in the cache.
    bool CanShowMoreApps() const { return cache_.Ready(); }
    /// None until built.
    const std::optional<std::vector<MoreApp>>& GetMoreApps() const { return cache_.MoreApps(); }
    /// The cached picture "MoreApps/" + name, or none.
    static std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& spriteName);
    static std::string GetFileName(std::string_view link) { return CatalogueCache::GetFileName(link); }

    CatalogueCache& Cache() { return cache_; }

protected:
    void Start() override;

private:
    CatalogueCache cache_{MoreAppsCatalogue()};
};

}  // namespace Quibbo::Modules::MoreApps

namespace engine {
class Transform;
}

namespace Quibbo::Modules::MoreApps {

/// One tile per entry, made from `tileTemplate` under `parent` (whose layout places them), each showing its cached
/// picture; a tap runs `onTap` with the entry. Used by the strip and the floating buttons alike.
void BuildMoreAppTiles(const engine::Component& owner, const engine::Object& tileTemplate, engine::Transform& parent,
                       const std::vector<MoreApp>& apps, const std::function<void(const MoreApp&)>& onTap);

}  // namespace Quibbo::Modules::MoreApps

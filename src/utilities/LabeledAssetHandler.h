#pragma once
// The older labelled-asset loader: load handles by name, never released.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Routine.h"
#include "utilities/AssetLoad.h"
#include "utilities/AssetLocations.h"

namespace utilities {

/// Looks its labels up at construction, one a frame, with no readiness object: a load asked for before its kind's
/// answer arrived reports "No label found". Each answer replaces the kind's list, and a missing answer ends the
/// lookups. Requests never throw; refusals are logged and answered with an empty handle.
class LabeledAssetHandler {
public:
    /// Needs a world current; the lookups run on the persistent runner object.
    explicit LabeledAssetHandler(LabelTable labelAndTypes);

    template <class T>
    LoadHandle<T> Load(std::string_view assetName) {
        return LoadHandle<T>(LoadOne(typeid(T), assetName));
    }
    /// One load of every location of T matching any of the names, name by name in list order (a location that
    /// matches two names is loaded twice).
    template <class T>
    LoadHandle<T> Load(const std::vector<std::string>& names) {
        return LoadHandle<T>(LoadMany(typeid(T), names));
    }

private:
    using LocationMap = std::map<std::type_index, std::vector<std::string>>;

    std::shared_ptr<AssetLoad> LoadOne(std::type_index kind, std::string_view assetName);
    std::shared_ptr<AssetLoad> LoadMany(std::type_index kind, const std::vector<std::string>& names);
    const std::vector<std::string>* ListOf(std::type_index kind) const;
    static engine::Routine Lookups(std::shared_ptr<LocationMap> locations, LabelTable table);

    std::shared_ptr<LocationMap> resourcesLocations_ = std::make_shared<LocationMap>();
};

}  // namespace utilities

#pragma once
// The app's loader of labelled assets: looks up once which assets carry which label, then loads by name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Routine.h"
#include "utilities/AssetLocations.h"
#include "utilities/WaitForAssetLabelLoader.h"

namespace utilities {

/// Resolves a request by the first remembered location of the kind whose name contains the requested name, and
/// hands the asset to a completion action on a later frame. What it loaded is released at the next scene unload
/// unless the request asked to keep it. Main thread only; needs a world and loaded content.
class AssetLabelLoader {
public:
    /// Replaces the loader, its readiness object and its release list, then looks the labels up in table order,
    /// one a frame. Call with a world current.
    static void Init(LabelTable labelAndTypes);
    /// The loader; the first read with none initialises it with AssetLocations::DefaultLabels().
    static AssetLabelLoader& Instance();
    /// Waits while the start-up lookups run; test it before asking for assets. Null before the first Init.
    static std::shared_ptr<WaitForAssetLabelLoader> WaitForInit() { return waitForInit_; }
    /// The start-up lookups have finished; starts them (with the app's labels) when nobody has yet.
    static bool IsReady() {
        if (!waitForInit_) Instance();
        return waitForInit_ && !waitForInit_->KeepWaiting();
    }
    /// Forgets the loader and everything it holds (process end, tests).
    static void Reset();

    /// Starts loading the first location of kind T containing `assetName`. The returned object stops waiting once
    /// `onComplete` has been called with the asset (null when the load failed). A refused request is logged as an
    /// error and answered with null, and `onComplete` is then never called.
    template <class T>
    std::shared_ptr<WaitForAssetLabelLoader> LoadAsset(std::string_view assetName,
                                                       std::function<void(std::shared_ptr<T>)> onComplete,
                                                       bool doNotDestroyOnLoad = false) {
        std::function<void(std::shared_ptr<void>)> untyped;
        if (onComplete)
            untyped = [onComplete = std::move(onComplete)](std::shared_ptr<void> asset) {
                onComplete(std::static_pointer_cast<T>(std::move(asset)));
            };
        return LoadAsset(typeid(T), assetName, std::move(untyped), doNotDestroyOnLoad);
    }
    std::shared_ptr<WaitForAssetLabelLoader> LoadAsset(std::type_index kind, std::string_view assetName,
                                                       std::function<void(std::shared_ptr<void>)> onComplete,
                                                       bool doNotDestroyOnLoad);

    /// The remembered locations of a kind; null when the kind has no list.
    const std::vector<std::string>* Locations(std::type_index kind) const;
    /// Loads waiting for the next scene unload to be released.
    static size_t PendingReleaseCount();

private:
    using LocationMap = std::map<std::type_index, std::vector<std::string>>;

    static engine::Routine Lookups(std::shared_ptr<AssetLabelLoader> loader,
                                   std::shared_ptr<WaitForAssetLabelLoader> ready, LabelTable table);
    static void ReleaseLoaded();

    LocationMap locations_;

    inline static std::shared_ptr<AssetLabelLoader> instance_;
    inline static std::shared_ptr<WaitForAssetLabelLoader> waitForInit_;
    inline static std::shared_ptr<std::vector<std::shared_ptr<AssetLoad>>> toRelease_;
    inline static std::vector<std::shared_ptr<AssetLoad>> kept_;
};

}  // namespace utilities

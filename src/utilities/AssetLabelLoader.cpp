/*
 * Keeps one shared loader whose table maps each asset kind to the names found for it. Init starts
 * a routine that fills the table, and LoadAsset refuses requests until that routine has finished.
 * An accepted request is completed by AssetLoadRunner, after which its load goes either to the
 * list emptied at scene unload or to the one held until Reset.
 */
#include "utilities/AssetLabelLoader.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "platform/Log.h"
#include "utilities/AssetLoadRunner.h"

namespace utilities {

void AssetLabelLoader::Init(LabelTable labelAndTypes) {
    waitForInit_ = std::make_shared<WaitForAssetLabelLoader>();
    instance_ = std::make_shared<AssetLabelLoader>();
    toRelease_ = std::make_shared<std::vector<std::shared_ptr<AssetLoad>>>();
    engine::World::Current().OnSceneUnloaded([](engine::Scene&) { ReleaseLoaded(); });
    // The routine shares ownership of this loader and waiter, so a later Init or Reset cannot make
    // it fill or release a newer pair.
    AssetLoadRunner::Instance().StartRoutine(Lookups(instance_, waitForInit_, std::move(labelAndTypes)));
}

AssetLabelLoader& AssetLabelLoader::Instance() {
    if (!instance_) Init(AssetLocations::DefaultLabels());
    return *instance_;
}

void AssetLabelLoader::Reset() {
    instance_.reset();
    waitForInit_.reset();
    toRelease_.reset();
    kept_.clear();
}

engine::Routine AssetLabelLoader::Lookups(std::shared_ptr<AssetLabelLoader> loader,
                                          std::shared_ptr<WaitForAssetLabelLoader> ready, LabelTable table) {
    for (const auto& [label, kind] : table) {
        co_await engine::NextFrame();  // each answer arrives on a later frame
        auto found = AssetLocations::Find(label, kind);
        if (!found) {
            platform::Error("No resource locations found for {}", label);
            continue;
        }
        // An empty answer still creates the kind's entry, so a later request fails on the name,
        // not on the type. Kinds listed under several labels share one list.
        auto& list = loader->locations_[kind];
        list.insert(list.end(), found->begin(), found->end());
    }
    ready->StopWaiting();
}

std::shared_ptr<WaitForAssetLabelLoader> AssetLabelLoader::LoadAsset(
    std::type_index kind, std::string_view assetName, std::function<void(std::shared_ptr<void>)> onComplete,
    bool doNotDestroyOnLoad) {
    if (!waitForInit_ || waitForInit_->KeepWaiting()) {
        platform::Error(
            "AssetLabelLoader is not initialised yet: wait until AssetLabelLoader::WaitForInit stops waiting before "
            "loading \"{}\"",
            assetName);
        return nullptr;
    }
    auto list = locations_.find(kind);
    if (list == locations_.end()) {
        platform::Error("No asset found of type: {}", AssetLocations::KindName(kind));
        return nullptr;
    }
    // The first name containing the text wins, even over an exact match further on: with "bigcat"
    // before "cat", asking for "cat" loads "bigcat".
    auto match = std::find_if(list->second.begin(), list->second.end(), [&](const std::string& location) {
        return location.find(assetName) != std::string::npos;
    });
    if (match == list->second.end()) {
        platform::Error("No asset found matching: {}", assetName);
        return nullptr;
    }
    if (!onComplete) {
        platform::Error("LoadAsset of \"{}\" was given no completion action", assetName);
        return nullptr;
    }
    auto wait = std::make_shared<WaitForAssetLabelLoader>();
    auto load = std::make_shared<AssetLoad>();
    load->kind = kind;
    load->locations = {*match};
    wait->SetOperationHandle(load);
    AssetLoadRunner::Instance().Fill(load, [wait, load, onComplete = std::move(onComplete), doNotDestroyOnLoad] {
        // The waiter is let go and the load recorded even when the action throws, so nothing hangs or leaks.
        struct Finish {
            std::shared_ptr<WaitForAssetLabelLoader> wait;
            std::shared_ptr<AssetLoad> load;
            bool keep;
            ~Finish() {
                wait->StopWaiting();
                if (keep)
                    kept_.push_back(load);
                else if (toRelease_)
                    toRelease_->push_back(load);
            }
        } finish{wait, load, doNotDestroyOnLoad};
        // One location was requested, so there is exactly one entry here, null if loading failed.
        onComplete(load->assets.front());
    });
    return wait;
}

const std::vector<std::string>* AssetLabelLoader::Locations(std::type_index kind) const {
    auto it = locations_.find(kind);
    return it == locations_.end() ? nullptr : &it->second;
}

size_t AssetLabelLoader::PendingReleaseCount() { return toRelease_ ? toRelease_->size() : 0; }

void AssetLabelLoader::ReleaseLoaded() {
    // Reset drops the list but does not take back the scene callback that Init registered.
    if (!toRelease_) return;
    // Only the load's own references go; a pointer kept by the completion action still shares
    // ownership.
    for (auto& load : *toRelease_)
        if (load && load->done) load->Release();
    toRelease_->clear();
}

}  // namespace utilities

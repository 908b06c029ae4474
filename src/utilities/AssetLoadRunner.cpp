/*
 * Completes each load in its own routine, a frame after the request, so the caller holds its
 * handle before the result arrives.
 */
#include "utilities/AssetLoadRunner.h"

#include "platform/Log.h"
#include "utilities/AssetLocations.h"

namespace utilities {

void AssetLoadRunner::Fill(std::shared_ptr<AssetLoad> load, std::function<void()> then) {
    StartRoutine(FillLater(std::move(load), std::move(then)));
}

engine::Routine AssetLoadRunner::FillLater(std::shared_ptr<AssetLoad> load, std::function<void()> then) {
    co_await engine::NextFrame();
    for (const auto& location : load->locations) {
        std::string error;
        auto asset = AssetLocations::Load(load->kind, location, &error);
        if (!asset) platform::Error("Failed to load asset {}: {}", location, error);
        load->assets.push_back(std::move(asset));
    }
    // Set before the callback, which therefore sees a finished load, and which cannot leave it
    // unfinished by throwing.
    load->done = true;
    if (then) then();
}

}  // namespace utilities

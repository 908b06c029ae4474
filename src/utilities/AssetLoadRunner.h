#pragma once
// The persistent object on whose frames asset lookups and loads complete.

#include <functional>
#include <memory>

#include "engine/data/Type.h"
#include "engine/scene/Routine.h"
#include "utilities/AssetLoad.h"
#include "utilities/PersistentSingletonComponent.h"

namespace utilities {

/// Owns the routines of the label loaders, on an object kept across scenes, so that answers arrive on a later
/// frame whatever scene asked.
class AssetLoadRunner : public PersistentSingletonComponent<AssetLoadRunner> {
public:
    static void Describe(engine::Type<AssetLoadRunner>&) {}

    /// On the next frame: loads every location of `load`, marks it done, then calls `then` (if set).
    void Fill(std::shared_ptr<AssetLoad> load, std::function<void()> then);

private:
    engine::Routine FillLater(std::shared_ptr<AssetLoad> load, std::function<void()> then);
};

}  // namespace utilities

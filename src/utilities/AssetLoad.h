#pragma once
// An asset load in flight: the content names asked for and, once done on a later frame, what was loaded.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Routine.h"

namespace utilities {

/// The state both label loaders hand out as their load handle.
struct AssetLoad {
    std::type_index kind = typeid(void);
    std::vector<std::string> locations;
    std::vector<std::shared_ptr<void>> assets;  // one per location, null where that load failed
    bool done = false;
    bool released = false;

    /// Drops what was loaded (the content may still hold its own copy).
    void Release() {
        assets.clear();
        released = true;
    }
};

/// A typed view of an AssetLoad; an empty handle stands for a refused request.
template <class T>
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<AssetLoad> load) : load_(std::move(load)) {}

    bool IsValid() const { return load_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    bool IsDone() const { return load_ && load_->done; }
    /// The first asset loaded; null while loading, for an empty handle, or when the load failed.
    std::shared_ptr<T> Result() const {
        return load_ && !load_->assets.empty() ? std::static_pointer_cast<T>(load_->assets.front()) : nullptr;
    }
    std::vector<std::shared_ptr<T>> Results() const {
        std::vector<std::shared_ptr<T>> out;
        if (load_)
            for (auto& a : load_->assets) out.push_back(std::static_pointer_cast<T>(a));
        return out;
    }
    /// For `co_await handle.Wait()`: holds until the load is done (an empty handle holds nothing up).
    engine::Wait Wait() const {
        return engine::Until([load = load_] { return !load || load->done; });
    }
    const std::shared_ptr<AssetLoad>& Raw() const { return load_; }

private:
    std::shared_ptr<AssetLoad> load_;
};

}  // namespace utilities

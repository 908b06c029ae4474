#pragma once
// A count of changes to the shape of the object trees, for caches of what is found by walking up from an object.

#include <cstdint>
#include <unordered_map>

namespace engine::hierarchy {

/// Grows whenever any object gains or loses a parent or a component, is activated or deactivated in the hierarchy,
/// or goes, and whenever a component is enabled or disabled: what was found by walking up from an object (its canvas,
/// the body its collider joins) still holds while this stays the same.
uint64_t Epoch();
void Changed();

/// What a walk up the tree found for each key (an object, a component), kept until the trees next change: the
/// draw order, picking and physics ask the same questions many times a frame.
template <class Key, class Found>
class UpwardCache {
public:
    template <class Walk>
    Found* Get(const Key& key, Walk walk) {
        if (epoch_ != Epoch()) {
            found_.clear();
            epoch_ = Epoch();
        }
        auto [at, fresh] = found_.try_emplace(&key, nullptr);
        if (fresh) at->second = walk();
        return at->second;
    }

private:
    uint64_t epoch_ = ~uint64_t(0);
    std::unordered_map<const Key*, Found*> found_;
};

}  // namespace engine::hierarchy

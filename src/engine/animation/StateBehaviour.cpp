/*
 * Keeps a table of registered state behaviours by C++ type, and copies prototypes through it.
 * RegisterStateBehaviour must run for a type before a controller that names it is loaded.
 */
#include "engine/animation/StateBehaviour.h"

#include <map>

namespace engine {
namespace {

std::map<std::type_index, BehaviourKind>& Kinds() {
    // Made on first use, so registration during static initialisation finds it ready.
    static std::map<std::type_index, BehaviourKind> kinds;
    return kinds;
}

}  // namespace

std::unique_ptr<StateBehaviour> BehaviourKind::Clone(StateBehaviour& prototype) const {
    auto copy = create();
    CopyContext ctx;
    CopyRecord(fields(&prototype), fields(copy.get()), type->id, ctx);
    return copy;
}

const BehaviourKind* BehaviourKind::Find(std::string_view name, std::string* why) {
    const TypeInfo* type = Registry::Instance().Find(name, why);
    if (!type) return nullptr;
    auto it = Kinds().find(type->id);
    if (it == Kinds().end()) {
        if (why) *why = "\"" + std::string(name) + "\" is not a state behaviour";
        return nullptr;
    }
    return &it->second;
}

// Adding a type again overwrites its entry in place, so pointers from Find stay valid.
void BehaviourKind::Add(std::type_index id, BehaviourKind kind) { Kinds()[id] = std::move(kind); }

}  // namespace engine

/*
 * Finds described types by name or C++ type id, and their fields and operations by name through
 * their bases. Registering creates or resets a description, which the registry owns and returns by
 * reference. It also bumps a shared counter, which name lookup compares to decide whether its
 * cached index must be rebuilt.
 */
#include "engine/data/Type.h"

#include "engine/Services.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {
namespace {
uint64_t gRegistrations = 0;  // names change only by registering
}  // namespace

// Searches the type's own fields first, then its bases depth first, so a derived field hides a
// base field of the same name. On a match in a base, owner moves to that base's subobject; on
// failure it is unchanged. A null owner stays null, so lookup works without an object.
const FieldInfo* TypeInfo::FindField(std::string_view field, void*& owner) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    for (size_t b = 0; b < bases.size(); ++b) {
        void* baseOwner = owner ? toBase[b](owner) : nullptr;
        if (const FieldInfo* f = bases[b]->FindField(field, baseOwner)) {
            owner = baseOwner;
            return f;
        }
    }
    return nullptr;
}

// Follows the same search order and owner adjustment as FindField.
const OperationInfo* TypeInfo::FindOperation(std::string_view operation, void*& owner) const {
    for (const auto& op : operations)
        if (op.name == operation) return &op;
    for (size_t b = 0; b < bases.size(); ++b) {
        void* baseOwner = owner ? toBase[b](owner) : nullptr;
        if (const OperationInfo* op = bases[b]->FindOperation(operation, baseOwner)) {
            owner = baseOwner;
            return op;
        }
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    if (this == &other) return true;
    for (const TypeInfo* b : bases)
        if (b->IsA(other)) return true;
    return false;
}

Registry& Registry::Instance() { return *LastingServices::Get().types; }

TypeInfo& Registry::NewType(std::string qualifiedName, std::type_index id) {
    ++gRegistrations;
    // A known id has its object reset in place, so pointers to it in byId_ and in other types'
    // bases stay valid.
    if (auto it = byId_.find(id); it != byId_.end()) {
        if (it->second->name != qualifiedName)
            throw std::logic_error("type registered twice under different names: " + qualifiedName);
        // Registering again (another test, another module list) starts the description afresh.
        *it->second = TypeInfo{};
        it->second->name = qualifiedName;
        it->second->id = id;
        auto dot = qualifiedName.rfind('.');
        it->second->shortName = dot == std::string::npos ? qualifiedName : qualifiedName.substr(dot + 1);
        return *it->second;
    }
    for (auto& t : types_)
        if (t->name == qualifiedName) throw std::logic_error("two types registered as " + qualifiedName);
    auto info = std::make_unique<TypeInfo>();
    info->name = qualifiedName;
    // "a.b.Foo" gets the short name "Foo"; a name without a dot is its own short name.
    auto dot = qualifiedName.rfind('.');
    info->shortName = dot == std::string::npos ? qualifiedName : qualifiedName.substr(dot + 1);
    info->id = id;
    TypeInfo& ref = *info;
    byId_[id] = &ref;
    types_.push_back(std::move(info));
    return ref;
}

const TypeInfo* Registry::Find(std::string_view name, std::string* why) const {
    // Content names a type at every component it reads: the names are indexed, again after each registration.
    static struct {
        const Registry* registry = nullptr;
        uint64_t version = 0;
        size_t types = 0;
        std::unordered_map<std::string_view, const TypeInfo*> qualified;
        std::unordered_map<std::string_view, std::pair<const TypeInfo*, int>> shortNames;  // the type, how many
    } index;
    // The index keys are views into the names held by the types, so a stale index must not be
    // searched. The type count alone would miss a repeated registration, which leaves it
    // unchanged.
    if (index.registry != this || index.version != gRegistrations || index.types != types_.size()) {
        index.registry = this;
        index.version = gRegistrations;
        index.types = types_.size();
        index.qualified.clear();
        index.shortNames.clear();
        for (auto& t : types_) {
            index.qualified.try_emplace(t->name, t.get());
            // After "a.Foo" and "b.Foo", the entry "Foo" holds the later type and a count of 2, so
            // its pointer is used only when the count is 1.
            auto& entry = index.shortNames.try_emplace(t->shortName, nullptr, 0).first->second;
            entry = {t.get(), entry.second + 1};
        }
    }
    // Qualified names win: a type registered as plain "Foo" is found even if "a.Foo" shares its
    // short name.
    if (auto it = index.qualified.find(name); it != index.qualified.end()) return it->second;
    const auto it = index.shortNames.find(name);
    const int shortMatches = it == index.shortNames.end() ? 0 : it->second.second;
    if (shortMatches == 1) return it->second.first;
    if (why) {
        if (shortMatches > 1)
            *why = "\"" + std::string(name) + "\" is ambiguous: give its qualified name";
        else
            *why = "unknown type \"" + std::string(name) + "\"";
    }
    return nullptr;
}

const TypeInfo* Registry::Of(std::type_index id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Of(const Component& component) const { return Of(typeid(component)); }

}  // namespace engine

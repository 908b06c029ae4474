#include "engine/data/Type.h"

#include "engine/Services.h"

#include <stdexcept>

#include "engine/scene/Component.h"

namespace engine {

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
    auto dot = qualifiedName.rfind('.');
    info->shortName = dot == std::string::npos ? qualifiedName : qualifiedName.substr(dot + 1);
    info->id = id;
    TypeInfo& ref = *info;
    byId_[id] = &ref;
    types_.push_back(std::move(info));
    return ref;
}

const TypeInfo* Registry::Find(std::string_view name, std::string* why) const {
    const TypeInfo* found = nullptr;
    int shortMatches = 0;
    for (auto& t : types_) {
        if (t->name == name) return t.get();
        if (t->shortName == name) {
            found = t.get();
            ++shortMatches;
        }
    }
    if (shortMatches == 1) return found;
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

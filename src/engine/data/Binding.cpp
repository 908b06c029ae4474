/*
 * Reads lists of event bindings from YAML and carries them out when an event fires. ReadBindings
 * checks every entry against the type registry, keeps the constant written beside it, and hands
 * the object's path to the load context, which fills in the target through a callback.
 * Binding::Invoke later finds the matching component on that target and calls the operation or
 * sets the field. The callbacks reach an entry by list pointer and index, so the list must keep
 * its address and order until the references are resolved.
 */
#include "engine/data/Type.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// Splits "Path/To/Object/Type.Operation" into the object path, the type (may be empty) and the member name.
struct Target {
    std::string path;
    const TypeInfo* type = nullptr;
    std::string member;
};

// With Lock registered, "Door/Lock.Open" gives member Open, type Lock and path "Door". If no type
// is called Lock, the same text names an object: the type becomes Object and the path "Door/Lock".
// A registered type name therefore takes precedence over an object of that name.
bool ParseTarget(const YAML::Node& at, const std::string& text, Target& out, LoadContext& ctx) {
    auto dot = text.rfind('.');
    if (dot == std::string::npos || dot + 1 == text.size() || (dot > 0 && text[dot - 1] == '.')) {
        ctx.Error(at, "expected Path/Type.Member, not \"" + text + "\"");
        return false;
    }
    out.member = text.substr(dot + 1);
    std::string left = text.substr(0, dot);
    auto slash = left.rfind('/');
    std::string last = slash == std::string::npos ? left : left.substr(slash + 1);
    // "Lock.Open" has no slash, so the path is "."; in "/Lock.Open" the slash comes first, and
    // cutting before it would leave an empty path, so "/" is kept to mean the outermost root.
    std::string before = slash == std::string::npos ? std::string(".") : slash == 0 ? "/" : left.substr(0, slash);
    if (last != "." && last != ".." && !last.empty()) {
        if (const TypeInfo* type = Registry::Instance().Find(last)) {
            out.type = type;
            out.path = before;
            return true;
        }
    }
    // No type: an operation of the object itself.
    out.type = Registry::Instance().Of<Object>();
    out.path = left.empty() ? "." : left;
    return true;
}

// A component of a derived type counts too. This is the same test Invoke uses to pick a component,
// so what passes here at load time is found there.
bool HasComponentOf(Object& object, const TypeInfo& type) {
    for (auto& c : object.Components()) {
        const TypeInfo* t = Registry::Instance().Of(*c);
        if (t && t->IsA(type)) return true;
    }
    return false;
}

}  // namespace

void ReadBindings(const YAML::Node& n, std::vector<Binding>& out, int eventArity, LoadContext& ctx) {
    if (!n.IsSequence()) return ctx.Error(n, "expected a list of bindings like [{call: Path/Type.Operation}]");
    out.clear();
    out.reserve(n.size());
    for (const auto& item : n) {
        if (!item.IsMap() || !(item["call"] || item["set"])) {
            ctx.Error(item,
                      "a binding is {call: Path/Type.Operation, with: value} or {set: Path/Type.field, to: value}");
            continue;
        }
        const bool isCall = bool(item["call"]);
        const YAML::Node what = isCall ? item["call"] : item["set"];
        const YAML::Node constant = isCall ? item["with"] : item["to"];
        for (const auto& kv : item) {
            const auto key = kv.first.as<std::string>();
            if (key != "call" && key != "set" && key != "with" && key != "to")
                ctx.Error(kv.first, "unknown binding key \"" + key + "\"");
        }
        Target target;
        if (!ParseTarget(what, what.as<std::string>(), target, ctx)) continue;
        if (!target.type) {
            ctx.Error(what, "the object type is not registered");
            continue;
        }
        Binding b;
        b.type = target.type;
        bool parseLater = false;
        void* none = nullptr;
        if (isCall) {
            b.operation = target.type->FindOperation(target.member, none);
            if (!b.operation) {
                ctx.Error(what, target.type->shortName + " has no operation \"" + target.member + "\"");
                continue;
            }
            // An operation with one argument takes it from "with:" or, failing that, from the
            // event. When the event carries nothing (eventArity 0) a constant is the only source,
            // so its absence is an error now. The constant is parsed after the push below, because
            // its setter needs the entry's index.
            if (b.operation->arity == 1) {
                if (constant)
                    parseLater = true;
                else if (eventArity == 0) {
                    ctx.Error(what, target.member + " needs a value: add with:");
                    continue;
                }
            } else if (constant) {
                ctx.Error(constant, target.member + " takes no value");
            }
        } else {
            b.property = target.type->FindField(target.member, none);
            if (!b.property || !b.property->set) {
                ctx.Error(what, target.type->shortName + " has no bindable field \"" + target.member + "\"");
                continue;
            }
            if (!constant) {
                if (eventArity == 0) {
                    ctx.Error(what, "a property binding needs a value: add to:");
                    continue;
                }
            } else {
                // Read the constant through a throwaway owner of the field's own kind is not possible in general;
                // scalars and lists are kept as the closest Value.
                if (constant.IsScalar()) {
                    const std::string& s = constant.Scalar();
                    if (s == "true" || s == "false")
                        b.constant = Value(s == "true");
                    else {
                        // Text counts as a number only if strtof consumes it to the end: "1.5"
                        // becomes a float, while "12px" stops at the p and stays text. Quotes in
                        // the YAML make no difference, as only the scalar's characters are looked
                        // at.
                        char* end = nullptr;
                        float f = std::strtof(s.c_str(), &end);
                        if (end && *end == 0 && !s.empty())
                            b.constant = Value(f);
                        else
                            b.constant = Value(s);
                    }
                } else if (constant.IsSequence()) {
                    // The length picks the type: [1, 0.5] becomes a vec2, [1, 0.5, 0] a vec3, and
                    // other lengths a vec4 whose w stays 1 unless a fourth number is given.
                    glm::vec4 v(0, 0, 0, 1);
                    for (size_t i = 0; i < constant.size() && i < 4; ++i) v[int(i)] = constant[i].as<float>();
                    if (constant.size() == 2)
                        b.constant = Value(glm::vec2(v));
                    else if (constant.size() == 3)
                        b.constant = Value(glm::vec3(v));
                    else
                        b.constant = Value(v);
                }
            }
        }
        out.push_back(b);
        // Entries that failed above were skipped, so this index can be lower than the item's place
        // in the YAML. The push has to come before the two calls below: a path like "@name" may be
        // resolved at once, and its callback then writes to this entry immediately.
        size_t index = out.size() - 1;
        std::vector<Binding>* list = &out;
        if (parseLater)
            b.operation->parseArgument(constant, ctx,
                                       [list, index](Value v) { (*list)[index].constant = std::move(v); });
        const TypeInfo* type = target.type;
        // What the target lacks is found now rather than when the event first fires in play.
        ctx.ResolveObject(what, target.path, [list, index, type, what, isCall, &ctx](Object* o) {
            (*list)[index].target = Handle<Object>(o);
            if (type != Registry::Instance().Of<Object>() && !HasComponentOf(*o, *type))
                ctx.Error(what, o->Name() + " has no " + type->shortName + (isCall ? " to call" : " to set"));
        });
    }
}

// Returns false when the target object is gone or was never resolved, which callers can treat as
// nothing to do. A live target without the component, or a value the member refuses, throws
// instead.
bool Binding::Invoke(const Value& eventArgument) const {
    Object* object = target.TryGet();
    if (!object) return false;
    void* owner = nullptr;
    const TypeInfo* actual = nullptr;
    if (type == Registry::Instance().Of<Object>()) {
        owner = object;
        actual = type;
    } else {
        for (auto& c : object->Components()) {
            const TypeInfo* t = Registry::Instance().Of(*c);
            // The first component that is of the bound type or derives from it is used. Its own
            // type supplies the owner pointer, since fromComponent has to match the component's
            // real class.
            if (t && t->IsA(*type)) {
                actual = t;
                owner = t->fromComponent(c.get());
                break;
            }
        }
        if (!owner) throw std::runtime_error(object->Path() + " has no " + type->shortName + " to call");
    }
    // A constant from content wins over whatever the event passes.
    const Value& argument = constant ? *constant : eventArgument;
    if (operation) {
        // The member is looked up again by name, on the component's actual type and with a real
        // owner; ReadBindings had no object yet and searched the named type with a null one.
        const OperationInfo* op = actual->FindOperation(operation->name, owner);
        if (!op->call(owner, argument))
            throw std::runtime_error("the value does not suit " + type->shortName + "." + operation->name);
    } else if (property) {
        const FieldInfo* f = actual->FindField(property->name, owner);
        if (!f->set(owner, argument))
            throw std::runtime_error("the value does not suit " + type->shortName + "." + property->name);
    }
    return true;
}

}  // namespace engine

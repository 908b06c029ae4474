/*
 * Builds a Controller from YAML, and provides its lookups by name and the test of a single
 * condition. ReadController reads parameters and states before transitions, because transitions
 * store indexes into both lists and look the names up as they are read. Faults are reported
 * through the AssetFile and reading mostly goes on, with LoadAssetFile dropping the result if
 * there were any. The stored indexes rely on the order of the lists, so reordering states or
 * parameters afterwards would redirect transitions and conditions.
 */
#include "engine/animation/Controller.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AssetFile.h"

GILVO_ENUM_NAMES(engine::ParameterKind, "float", "int", "bool", "trigger")

namespace engine {
namespace {

using animation::AssetFile;

void ReadParameter(const YAML::Node& n, Controller& controller, AssetFile& file) {
    file.CheckKeys(n, {"name", "type", "default"});
    if (!n.IsMap()) return;
    Parameter p;
    if (!n["name"] || !n["type"]) return file.Error(n, "a parameter needs a name and a type");
    file.Optional(n, "name", p.name);
    file.Optional(n, "type", p.kind);
    // Checked before the parameter is added, so it cannot match itself. Names must be unique
    // because FindParameter returns the first match.
    if (controller.FindParameter(p.name) >= 0) file.Error(n["name"], "a second parameter \"" + p.name + "\"");
    // The type has to be read by now, as it picks the codec. The result is kept as a float for
    // every kind, so true is stored as 1 and an int 3 as 3.0.
    if (const YAML::Node d = n["default"]) {
        if (p.kind == ParameterKind::Bool || p.kind == ParameterKind::Trigger) {
            bool b = false;
            Codec<bool>::Read(d, b, file);
            p.initial = b ? 1.f : 0.f;
        } else if (p.kind == ParameterKind::Int) {
            int i = 0;
            Codec<int>::Read(d, i, file);
            p.initial = float(i);
        } else {
            Codec<float>::Read(d, p.initial, file);
        }
    }
    controller.parameters.push_back(std::move(p));
}

void ReadBehaviour(const YAML::Node& n, AnimState& state, AssetFile& file) {
    if (!n.IsMap() || n.size() != 1) return file.Error(n, "each behaviour is {Type: {fields}}");
    const auto kv = *n.begin();
    const std::string typeName = kv.first.as<std::string>("");
    std::string why;
    BehaviourEntry entry;
    entry.kind = BehaviourKind::Find(typeName, &why);
    if (!entry.kind) return file.Error(kv.first, why);
    entry.prototype = entry.kind->create();
    // An entry with nothing after the type name keeps the field values that create() gave the
    // prototype. Otherwise the fields are written straight into the prototype through the kind's
    // `fields` pointer.
    if (!kv.second.IsNull())
        ReadRecord(kv.second, entry.kind->fields(entry.prototype.get()), entry.kind->type->id, file);
    state.behaviours.push_back(std::move(entry));
}

void ReadState(const YAML::Node& n, Controller& controller, AssetFile& file) {
    file.CheckKeys(n, {"name", "clip", "speed", "loop", "behaviours"});
    if (!n.IsMap()) return;
    AnimState state;
    if (!n["name"]) return file.Error(n, "a state needs a name");
    file.Optional(n, "name", state.name);
    if (controller.FindState(state.name) >= 0) file.Error(n["name"], "a second state \"" + state.name + "\"");
    state.hash = Animator::StringToHash(state.name);
    // Read through a pointer to a non-const Clip because Optional picks the codec by the
    // variable's type, while the state keeps a pointer to const. Without a clip it stays null and
    // the state's Length is kEmptyLength.
    std::shared_ptr<Clip> clip;
    file.Optional(n, "clip", clip);
    state.clip = clip;
    file.Optional(n, "speed", state.speed);
    // Left unset when the key is missing, so Loops falls back to the clip's own setting; `loop:
    // false` overrides a looping clip.
    if (const YAML::Node loop = n["loop"]) {
        bool b = false;
        Codec<bool>::Read(loop, b, file);
        state.loop = b;
    }
    if (const YAML::Node list = n["behaviours"]) {
        // Returning here leaves the state out of the list, so transitions that name it are
        // reported as well.
        if (!list.IsSequence()) return file.Error(list, "behaviours is a list of {Type: {fields}}");
        for (const auto& b : list) ReadBehaviour(b, state, file);
    }
    controller.states.push_back(std::move(state));
}

void ReadCondition(const YAML::Node& n, const Controller& controller, Transition& t, AssetFile& file) {
    file.CheckKeys(n, {"param", "is", "greater", "less", "equals", "notEqual"});
    if (!n.IsMap()) return;
    if (!n["param"]) return file.Error(n, "a condition needs a param");
    std::string name;
    Codec<std::string>::Read(n["param"], name, file);
    // The operation starts as IsTrue, so `{param: jump}` with no test needs nothing more for a
    // bool or a trigger.
    Condition c;
    c.parameter = controller.FindParameter(name);
    if (c.parameter < 0) return file.Error(n["param"], "no parameter \"" + name + "\"");
    const ParameterKind kind = controller.parameters[c.parameter].kind;
    const bool numeric = kind == ParameterKind::Float || kind == ParameterKind::Int;
    int tests = 0;
    struct Compare {
        const char* key;
        Condition::Op op;
        bool forFloat;
    };
    static constexpr Compare kCompares[] = {{"greater", Condition::Op::Greater, true},
                                            {"less", Condition::Op::Less, true},
                                            {"equals", Condition::Op::Equals, false},
                                            {"notEqual", Condition::Op::NotEqual, false}};
    for (const auto& cmp : kCompares) {
        if (const YAML::Node v = n[cmp.key]) {
            ++tests;
            c.op = cmp.op;
            // Ints take all four comparisons, floats only greater and less, bools and triggers
            // none. `equals` on a float parameter is therefore reported.
            if (!numeric || (kind == ParameterKind::Float && !cmp.forFloat))
                file.Error(v, std::string(cmp.key) + " does not suit the parameter \"" + name + "\"");
            Codec<float>::Read(v, c.threshold, file);
        }
    }
    if (const YAML::Node v = n["is"]) {
        ++tests;
        bool b = true;
        Codec<bool>::Read(v, b, file);
        c.op = b ? Condition::Op::IsTrue : Condition::Op::IsFalse;
        // With the comparisons refused above, this leaves a trigger only the bare form that names
        // the parameter.
        if (kind != ParameterKind::Bool) file.Error(v, "is: suits bool parameters only");
    }
    // Tests are counted across both forms, so `greater: 0.5, less: 2` in one condition counts 2
    // and is reported, since a Condition holds a single operation and threshold.
    if (tests > 1) file.Error(n, "one test to a condition");
    if (tests == 0 && numeric) file.Error(n, "a number parameter needs greater, less, equals or notEqual");
    t.conditions.push_back(c);
}

void ReadTransition(const YAML::Node& n, Controller& controller, AssetFile& file) {
    file.CheckKeys(n, {"from", "to", "conditions", "exitTime", "duration"});
    if (!n.IsMap()) return;
    if (!n["from"] || !n["to"]) return file.Error(n, "a transition needs from and to");
    Transition t;
    auto stateAt = [&](const YAML::Node& at, bool allowAny) {
        std::string name;
        Codec<std::string>::Read(at, name, file);
        // "Any" is accepted only for `from`, and is matched before the states, so a state with
        // that name cannot be picked as a source.
        if (allowAny && name == "Any") return int(Transition::kAny);
        const int index = controller.FindState(name);
        if (index < 0) file.Error(at, "no state \"" + name + "\"");
        // A failed lookup returns -1, the same value as kAny. Only the error reported above keeps
        // an unknown source from passing for "Any", since it makes the whole load fail.
        return index;
    };
    t.from = stateAt(n["from"], true);
    // An unknown target becomes 0 so that `to` is still an index into the states while the rest is
    // read; the error already reported refuses the file.
    t.to = std::max(0, stateAt(n["to"], false));
    if (const YAML::Node list = n["conditions"]) {
        if (!list.IsSequence()) return file.Error(list, "conditions is a list");
        for (const auto& c : list) ReadCondition(c, controller, t, file);
    }
    if (const YAML::Node e = n["exitTime"]) {
        float f = 0;
        Codec<float>::Read(e, f, file);
        // Optional, so that an exit time of 0 counts as given in the check for conditions below.
        t.exitTime = f;
    }
    file.Optional(n, "duration", t.duration);
    if (t.duration < 0) file.Error(n["duration"], "a duration is 0 or more");
    // Without either it would fire on every update.
    if (t.conditions.empty() && !t.exitTime) file.Error(n, "a transition needs conditions or an exit time");
    controller.transitions.push_back(std::move(t));
}

void ReadController(const YAML::Node& doc, Controller& controller, AssetFile& file) {
    file.CheckKeys(doc, {"parameters", "default", "states", "transitions"});
    // A key that is missing or is not a list yields an empty sequence, so the loops below run zero
    // times and need no checks of their own.
    auto list = [&](const char* key) {
        const YAML::Node n = doc[key];
        if (n && !n.IsSequence()) file.Error(n, std::string(key) + " is a list");
        return n && n.IsSequence() ? n : YAML::Node(YAML::NodeType::Sequence);
    };
    for (const auto& p : list("parameters")) ReadParameter(p, controller, file);
    for (const auto& s : list("states")) ReadState(s, controller, file);
    // The default state is index 0 unless the file names another, so at least one state must
    // exist.
    if (controller.states.empty()) return file.Error(doc, "a controller needs at least one state");
    if (const YAML::Node d = doc["default"]) {
        std::string name;
        Codec<std::string>::Read(d, name, file);
        controller.defaultState = controller.FindState(name);
        if (controller.defaultState < 0) {
            file.Error(d, "no state \"" + name + "\"");
            // Puts back the first state, so the -1 of a failed lookup does not stay as an index.
            controller.defaultState = 0;
        }
    }
    for (const auto& t : list("transitions")) ReadTransition(t, controller, file);
}

}  // namespace

// Compares in floats whatever the parameter's kind. Greater and Less are strict: with a threshold
// of 0.5, a value of 0.5 passes neither.
bool Condition::Holds(float value) const {
    switch (op) {
        case Op::IsTrue:
            return value != 0;
        case Op::IsFalse:
            return value == 0;
        case Op::Greater:
            return value > threshold;
        case Op::Less:
            return value < threshold;
        // An exact comparison, which suits whole numbers: floats hold each int exactly up to
        // 16777216.
        case Op::Equals:
            return value == threshold;
        case Op::NotEqual:
            return value != threshold;
    }
    return false;
}

// A linear search for an exact, case-sensitive match.
int Controller::FindState(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return int(i);
    return -1;
}

int Controller::FindParameter(std::string_view parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter) return int(i);
    return -1;
}

std::shared_ptr<Controller> Controller::Load(Content& content, std::string_view name, std::string* error) {
    auto controller = animation::LoadAssetFile<Controller>(content, name, kSuffix, ReadController, error);
    if (controller) controller->name = std::string(name);
    return controller;
}

}  // namespace engine

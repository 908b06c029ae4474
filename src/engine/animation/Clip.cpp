/*
 * Turns a clip's YAML into curves and timed events, and samples the curves. Clip::Load passes
 * ReadClip to LoadAssetFile; ReadClip hands list items to ReadCurve and ReadEvent, which fill
 * entries already appended to the clip. Faults go to the AssetFile and parsing mostly carries on,
 * so a half-filled clip can exist for a while, but it is dropped if anything was reported. Type
 * names are resolved through the Registry during the load, so component types must be registered
 * before a clip that names them is read.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cstdlib>

#include "engine/animation/AssetFile.h"
#include "engine/data/Type.h"

GILVO_ENUM_NAMES(engine::Interpolation, "linear", "constant", "smooth")

namespace engine {
namespace {

using animation::AssetFile;

// Both spellings share one index: "y" and "g" give 1, "w" and "a" give 3. Failure is -2 because -1
// already means every axis (kAllAxes).
int AxisOf(std::string_view name) {
    static constexpr std::string_view kXyzw = "xyzw", kRgba = "rgba";
    if (name.size() != 1) return -2;
    if (auto i = kXyzw.find(name[0]); i != std::string_view::npos) return int(i);
    if (auto i = kRgba.find(name[0]); i != std::string_view::npos) return int(i);
    return -2;
}

/// A constant read as the closest Value: true/false, a number, text, or a list of 2 to 4 numbers.
std::optional<Value> ReadConstant(const YAML::Node& n, AssetFile& file) {
    // The order of the tests decides the type: booleans, then numbers, and text for what is left.
    // Scalar() gives the text without its quotes, so a quoted "2" becomes a number too.
    if (n.IsScalar()) {
        const std::string& s = n.Scalar();
        if (s == "true" || s == "false") return Value(s == "true");
        char* end = nullptr;
        const float f = std::strtof(s.c_str(), &end);
        // The whole text must be consumed: "2" is a number, while "2x" stops at the x and stays
        // text. Empty text also ends at a zero byte, so it is ruled out separately.
        if (!s.empty() && end && *end == 0) return Value(f);
        return Value(s);
    }
    if (n.IsSequence() && n.size() >= 2 && n.size() <= 4) {
        glm::vec4 v(0, 0, 0, 1);
        for (size_t i = 0; i < n.size(); ++i) Codec<float>::Read(n[i], v[int(i)], file);
        if (n.size() == 2) return Value(glm::vec2(v));
        if (n.size() == 3) return Value(glm::vec3(v));
        return Value(v);
    }
    file.Error(n, "expected a number, true or false, text or a list of 2 to 4 numbers");
    return std::nullopt;
}

// Appends the keys in file order. An item of the wrong shape is reported and skipped, so the items
// after it are still checked in the same load.
void ReadKeys(const YAML::Node& n, Curve& curve, AssetFile& file) {
    if (!n.IsSequence() || n.size() == 0) return file.Error(n, "keys is a list of [time, value] or {time, value}");
    for (const auto& item : n) {
        Keyframe key;
        if (item.IsSequence()) {
            if (item.size() < 2 || item.size() > 3) {
                file.Error(item, "a key is [time, value] or [time, value, interpolation]");
                continue;
            }
            Codec<float>::Read(item[0], key.time, file);
            Codec<float>::Read(item[1], key.value, file);
            if (item.size() == 3) Codec<Interpolation>::Read(item[2], key.interpolation, file);
        } else if (item.IsMap()) {
            file.CheckKeys(item, {"time", "value", "interpolation"});
            if (!item["time"] || !item["value"]) file.Error(item, "a key needs a time and a value");
            file.Optional(item, "time", key.time);
            file.Optional(item, "value", key.value);
            file.Optional(item, "interpolation", key.interpolation);
        } else {
            file.Error(item, "a key is [time, value] or {time, value}");
            continue;
        }
        // Equal times are refused as well as falling ones: Evaluate searches the keys by time and
        // divides by the gap between neighbours, which has to be more than 0.
        if (!curve.keys.empty() && key.time <= curve.keys.back().time)
            file.Error(item, "keys must come in increasing time");
        curve.keys.push_back(key);
    }
}

void ReadCurve(const YAML::Node& n, Curve& curve, AssetFile& file) {
    file.CheckKeys(n, {"path", "property", "keys"});
    if (!n.IsMap()) return;
    file.Optional(n, "path", curve.path);
    // "." and a missing path both end up empty, which stands for the animator's own object.
    if (curve.path == ".") curve.path.clear();
    if (!n["property"]) return file.Error(n, "a curve needs a property");
    Codec<std::string>::Read(n["property"], curve.propertyText, file);
    std::string why;
    if (!CurveProperty::Parse(curve.propertyText, curve.property, &why)) file.Error(n["property"], why);
    if (!n["keys"]) return file.Error(n, "a curve needs keys");
    ReadKeys(n["keys"], curve, file);
}

void ReadEvent(const YAML::Node& n, ClipEvent& event, AssetFile& file) {
    file.CheckKeys(n, {"time", "call", "with"});
    if (!n.IsMap()) return;
    if (!n["time"] || !n["call"]) return file.Error(n, "an event needs a time and a call");
    file.Optional(n, "time", event.time);
    std::string call;
    Codec<std::string>::Read(n["call"], call, file);
    // Splitting at the last dot leaves a qualified type name whole: "A.B.Stir" looks up type "A.B"
    // and operation "Stir".
    if (const auto dot = call.rfind('.'); dot != std::string::npos) {
        std::string why;
        event.type = Registry::Instance().Find(call.substr(0, dot), &why);
        event.operation = call.substr(dot + 1);
        void* none = nullptr;
        if (!event.type)
            file.Error(n["call"], why);
        else if (!event.type->FindOperation(event.operation, none))
            file.Error(n["call"], event.type->shortName + " has no operation \"" + event.operation + "\"");
    } else {
        // With no type named there is nothing to check the operation against, so the name is taken
        // as written and the type stays null.
        event.operation = call;
    }
    if (event.operation.empty()) file.Error(n["call"], "expected Operation or Type.Operation");
    if (const YAML::Node with = n["with"]) event.argument = ReadConstant(with, file);
}

void ReadClip(const YAML::Node& doc, Clip& clip, AssetFile& file) {
    file.CheckKeys(doc, {"length", "loop", "curves", "events"});
    file.Optional(doc, "length", clip.length);
    file.Optional(doc, "loop", clip.loop);
    // Written as a negated test so that NaN is refused along with 0 and negatives. The length
    // starts at 1, so a value that fails here came from the file and the node exists to give a
    // line.
    if (!(clip.length > 0)) file.Error(doc["length"], "a clip's length is more than 0 seconds");
    if (const YAML::Node curves = doc["curves"]) {
        if (!curves.IsSequence()) return file.Error(curves, "curves is a list");
        for (const auto& c : curves) ReadCurve(c, clip.curves.emplace_back(), file);
    }
    if (const YAML::Node events = doc["events"]) {
        if (!events.IsSequence()) return file.Error(events, "events is a list");
        for (const auto& e : events) ReadEvent(e, clip.events.emplace_back(), file);
        // Unlike keys, events may be written in any order. The stable sort keeps those with equal
        // times in the order of the file.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
}

}  // namespace

// Tries the transform names first, then "active", then a component's field. On false, `out` may
// already be partly written, so use it only after true.
bool CurveProperty::Parse(std::string_view text, CurveProperty& out, std::string* why) {
    auto fail = [&](std::string message) {
        if (why) *why = std::move(message);
        return false;
    };
    const auto dot = text.find('.');
    const std::string_view head = text.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    struct Named {
        std::string_view name;
        Kind kind;
    };
    static constexpr Named kTransform[] = {
        {"localPosition", Kind::LocalPosition}, {"localScale", Kind::LocalScale}, {"localEuler", Kind::LocalEuler}};
    for (const auto& t : kTransform) {
        if (head != t.name) continue;
        out = CurveProperty{};
        out.kind = t.kind;
        // Only a scale may go without an axis; it keeps kAllAxes from the reset above.
        if (rest.empty()) {
            if (t.kind != Kind::LocalScale) return fail(std::string(t.name) + " needs an axis: .x, .y or .z");
            return true;
        }
        out.axis = AxisOf(rest);
        // AxisOf accepts a fourth component as index 3, which these three-part properties do not
        // have, so the upper bound is needed as well as the check for -2.
        if (out.axis < 0 || out.axis > 2) return fail("\"" + std::string(rest) + "\" is not an axis: x, y or z");
        return true;
    }
    if (text == "active") {
        out = CurveProperty{};
        out.kind = Kind::Active;
        return true;
    }
    if (rest.empty())
        return fail("unknown property \"" + std::string(text) +
                    "\" (localPosition.x/y/z, localScale[.x/y/z], localEuler.x/y/z, active or Component.field[.x])");
    std::string reason;
    // The text was cut at its first dot, so the component name cannot hold one.
    // "SpriteRenderer.color.a" gives type SpriteRenderer, field "color" and axis 3; without a
    // second dot the rest is the field and the axis stays kAllAxes.
    const TypeInfo* type = Registry::Instance().Find(head, &reason);
    if (!type || !type->create) return fail(type ? "\"" + std::string(head) + "\" is not a component" : reason);
    const auto dot2 = rest.find('.');
    const std::string field(rest.substr(0, dot2));
    void* none = nullptr;
    const FieldInfo* f = type->FindField(field, none);
    // The field has to be both readable and writable to be accepted.
    if (!f || !f->set || !f->get) return fail(type->shortName + " has no animatable field \"" + field + "\"");
    out = CurveProperty{};
    out.kind = Kind::Field;
    out.type = type;
    out.field = field;
    if (dot2 != std::string_view::npos) {
        out.axis = AxisOf(rest.substr(dot2 + 1));
        if (out.axis < 0) return fail("\"" + std::string(rest.substr(dot2 + 1)) + "\" is not x, y, z, w or r, g, b, a");
    }
    return true;
}

// Holds the first value before the first key and the last value after the last key, and gives 0
// without keys. Looping is not handled here, so the caller must bring the time into the clip's
// range.
float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than `time`. The returns above leave a time strictly between the
    // first and last key, so both the key found and the one before it exist.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float u = (time - a.time) / (b.time - a.time);
    // The earlier key decides how the span runs. From 30 at 0.5 to 0 at 1, time 0.625 gives u =
    // 0.25: smooth weighs that as 0.15625 and returns 25.3125, linear returns 22.5 and constant
    // stays at 30.
    switch (a.interpolation) {
        case Interpolation::Constant:
            return a.value;
        case Interpolation::Smooth:  // a cubic with flat tangents at both keys
            return a.value + (b.value - a.value) * (u * u * (3 - 2 * u));
        case Interpolation::Linear:
            break;
    }
    return a.value + (b.value - a.value) * u;
}

std::shared_ptr<Clip> Clip::Load(Content& content, std::string_view name, std::string* error) {
    auto clip = animation::LoadAssetFile<Clip>(content, name, kSuffix, ReadClip, error);
    // The file does not hold the clip's name, so it is set from the name asked for, once the load
    // has succeeded.
    if (clip) clip->name = std::string(name);
    return clip;
}

}  // namespace engine

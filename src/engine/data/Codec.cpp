/*
 * Turns YAML nodes into vectors, object references and registered records, and copies such records
 * field by field. Vector numbers take a quick path when they are plain decimals and fall back to
 * the general scalar reader otherwise. Records are driven by the type registry: ReadRecord looks
 * up each key as a field, and CopyRecord walks the bases and then the fields. Problems in the
 * values go to the load context's Error, and reading carries on with the next field.
 */
#include "engine/data/Codec.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// "#rrggbb" or "#rrggbbaa" into 0..1 channels.
bool ParseHexColour(std::string_view text, glm::vec4& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Two hex digits from position `at`, or -1 if either is not a hex digit; "88" gives 8 * 16 + 8
    // = 136.
    auto channel = [&](size_t at) -> int {
        int v = 0;
        for (size_t i = at; i < at + 2; ++i) {
            char c = text[i];
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0) return -1;
            v = v * 16 + d;
        }
        return v;
    };
    // Without alpha digits the colour is opaque: "#ff8800" gives 255, 136, 0, 255 and so about (1,
    // 0.533, 0, 1). `out` is written only after all channels have passed.
    int rgba[4] = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 255};
    for (int v : rgba)
        if (v < 0) return false;
    out = glm::vec4(rgba[0], rgba[1], rgba[2], rgba[3]) / 255.f;
    return true;
}

// yaml-cpp reads each number through a string stream, some thousands of instructions a number, and vectors hold most
// of the numbers in content: a short plain decimal ("-1.25") is read directly, to the same nearest float; any other
// text goes yaml-cpp's way, with its own rules and messages.
bool IsPlainDecimal(std::string_view text) {
    constexpr size_t kPlainMax = 16;  // far from the float's range at either end
    if (text.size() > kPlainMax) return false;
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Digits are required on both sides of a point, so ".5", "5.", "+1" and "1e3" are not plain
    // and take the slower way.
    const size_t point = text.find('.');
    return point == std::string_view::npos ? digits(text)
                                           : digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

bool ReadNumber(const YAML::Node& n, float& out, LoadContext& ctx, const char* what) {
    if (n.IsScalar() && IsPlainDecimal(n.Scalar())) {
        const std::string& text = n.Scalar();
        float v = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole text must have been consumed; anything else falls through to ReadScalar, which
        // also reports the error.
        if (error == std::errc() && end == text.data() + text.size()) {
            out = v;
            return true;
        }
    }
    return detail::ReadScalar(n, out, ctx, what);
}

}  // namespace

// A single number fills every component, so for a vec4 0.5 also sets alpha to 0.5. Unlike that, a
// list may be shorter than N: [1, 0.5] read as a vec4 gives (1, 0.5, 0, 1).
template <int N>
void Codec<glm::vec<N, float, glm::defaultp>>::Read(const YAML::Node& n, V& out, LoadContext& ctx) {
    if (n.IsScalar()) {
        const std::string& text = n.Scalar();
        if constexpr (N == 4) {
            if (!text.empty() && text[0] == '#') {
                if (!ParseHexColour(text, out)) ctx.Error(n, "expected a colour like #ff8800 or #ff8800cc");
                return;
            }
        }
        float v = 0;
        if (ReadNumber(n, v, ctx, "a number or a list of numbers")) out = V(v);
        return;
    }
    if (!n.IsSequence() || n.size() < 2 || n.size() > size_t(N)) {
        return ctx.Error(
            n, "expected a list of " + std::to_string(N == 2 ? 2 : 2) + " to " + std::to_string(N) + " numbers");
    }
    // Numbers are gathered in a local so that a bad entry leaves `out` as it was, not half
    // written.
    V v(0);
    if constexpr (N == 4) v.w = 1;  // an omitted alpha is opaque
    for (size_t i = 0; i < n.size(); ++i)
        if (!ReadNumber(n[i], v[int(i)], ctx, "a number")) return;
    out = v;
}

// Read is defined in this source file, so other files can link only to the sizes instantiated
// here; a new size needs its own line.
template struct Codec<glm::vec2>;
template struct Codec<glm::vec3>;
template struct Codec<glm::vec4>;

void ReadObjectReference(const YAML::Node& n, std::function<void(Object*)> assign, LoadContext& ctx) {
    std::string path;
    if (!detail::ReadScalar(n, path, ctx, "a path to an object")) return;
    ctx.ResolveObject(n, std::move(path), std::move(assign));
}

// The transform is answered directly rather than searched for. Otherwise the first component that
// fits is returned, in component order, so a derived one placed earlier wins over an exact match
// further on. Null means none fits.
Component* FindComponentOfType(Object& object, std::type_index type) {
    if (type == typeid(Transform)) return &object.GetTransform();
    const TypeInfo* wanted = Registry::Instance().Of(type);
    for (auto& c : object.Components()) {
        // The exact comparison needs no registry entry; the IsA test below works only when both
        // types are registered.
        if (std::type_index(typeid(*c)) == type) return c.get();
        if (const TypeInfo* actual = Registry::Instance().Of(*c); actual && wanted && actual->IsA(*wanted))
            return c.get();
    }
    return nullptr;
}

// Fields the map does not mention keep their present values, and an unknown key is reported
// without stopping the rest. A fresh owner pointer is taken for every key because the lookup is
// given it by name.
void ReadRecord(const YAML::Node& n, void* record, std::type_index type, LoadContext& ctx) {
    const TypeInfo* info = Registry::Instance().Of(type);
    if (!info) return ctx.Error(n, "this kind of record is not registered");
    if (!n.IsMap()) return ctx.Error(n, "expected a map of " + info->shortName + " fields");
    for (const auto& kv : n) {
        const std::string key = kv.first.as<std::string>();
        void* owner = record;
        const FieldInfo* f = info->FindField(key, owner);
        if (!f) {
            ctx.Error(kv.first, info->shortName + " has no field \"" + key + "\"");
            continue;
        }
        f->read(owner, kv.second, ctx);
    }
}

void CopyRecord(const void* from, void* to, std::type_index type, CopyContext& ctx) {
    const TypeInfo* info = Registry::Instance().Of(type);
    if (!info) return;
    // Bases come before the type's own fields, and toBase[b] turns the record's pointer into one
    // to bases[b], so both lists must run in step. The context goes to every field's copy, which
    // lets handles inside the record point into the copied tree.
    std::function<void(const TypeInfo&, const void*, void*)> copy = [&](const TypeInfo& t, const void* f, void* o) {
        for (size_t b = 0; b < t.bases.size(); ++b)
            copy(*t.bases[b], t.toBase[b](const_cast<void*>(f)), t.toBase[b](o));
        for (const auto& field : t.fields) field.copy(f, o, ctx);
    };
    copy(*info, from, to);
}

}  // namespace engine

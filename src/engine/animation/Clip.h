#pragma once
// An animation clip: keyed curves on properties of an object's tree, and timed calls, over a length in seconds.
//
//   length: 1
//   loop: true
//   curves:
//     - {path: Arm, property: localEuler.z, keys: [[0, 0], [0.5, 30, smooth], [1, 0]]}
//     - {path: Arm/Hand, property: SpriteRenderer.color.a, keys: [{time: 0, value: 1, interpolation: constant}]}
//   events:
//     - {time: 0.5, call: Stir, with: 2}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Value.h"

namespace engine {

class Content;
class TypeInfo;
struct FieldInfo;

/// How a key runs to the next one.
enum class Interpolation { Linear, Constant, Smooth };

struct Keyframe {
    float time = 0;
    float value = 0;
    Interpolation interpolation = Interpolation::Linear;
};

/// What a curve drives on its object: a transform axis, the active flag, or a number inside a component's field.
struct CurveProperty {
    enum class Kind { LocalPosition, LocalScale, LocalEuler, Active, Field };
    static constexpr int kAllAxes = -1;

    Kind kind = Kind::LocalPosition;
    int axis = kAllAxes;             // 0..3, or every axis (a uniform scale, a plain number field)
    const TypeInfo* type = nullptr;  // Field: the component type
    std::string field;               // Field: its field name

    /// Parses "localPosition.x", "localScale", "active", "SpriteRenderer.color.a" ...; false with a reason.
    static bool Parse(std::string_view text, CurveProperty& out, std::string* why);
};

struct Curve {
    std::string path;  // relative to the animator's object; empty is the object itself
    std::string propertyText;
    CurveProperty property;
    std::vector<Keyframe> keys;  // by time

    float Evaluate(float time) const;
};

/// A call at a time of the clip, of an operation on the animator's object (on every component that has it).
struct ClipEvent {
    float time = 0;
    const TypeInfo* type = nullptr;  // given as "Type.Operation"; null searches every component
    std::string operation;
    std::optional<Value> argument;
};

class Clip {
public:
    static constexpr std::string_view kSuffix = ".clip.yaml";

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Curve> curves;
    std::vector<ClipEvent> events;  // by time

    /// Loads "<name>.clip.yaml" from the content folder; null with every problem found.
    static std::shared_ptr<Clip> Load(Content& content, std::string_view name, std::string* error);
};

}  // namespace engine

#pragma once
// The hole game's scene manager: sets the props out on the field, starts the level and says which kind of prop the
// hole eats now. While it lives the props fall under a strong gravity, so they drop into the hole briskly.

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Joystick.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine
namespace Gulpfield3D {
class LevelBehavior;
}

namespace HoleGame {

class HoleGameManager : public engine::Component {
public:
    /// A prop and the places where copies of it stand.
    struct PropSpawnData {
        static void Describe(engine::Type<PropSpawnData>& type) {
            type.Field("Prop", &PropSpawnData::Prop).Field("Locations", &PropSpawnData::Locations);
        }
        engine::Handle<engine::Object> Prop;
        std::vector<engine::Handle<engine::Transform>> Locations;
    };

    static void Describe(engine::Type<HoleGameManager>& type);
    ~HoleGameManager() override;

    static constexpr glm::vec3 kGravity{0, -100, 0};

    /// The kind of prop that may fall now; none until a scene first names one, and kept from one play to the next.
    static inline std::optional<std::string> CurrentPropTag;

    /// Copies each prop to each of its places, under the level, and starts the level.
    void Init();
    void ChangePropTag(std::string propTag) { CurrentPropTag = std::move(propTag); }

    engine::Handle<engine::Joystick> _joystick;
    engine::Handle<Gulpfield3D::LevelBehavior> _levelBehavior;
    std::vector<PropSpawnData> _propSpawnData;

protected:
    void Awake() override;

private:
    std::optional<engine::physics3d::GravityScope> gravity_;
};

}  // namespace HoleGame

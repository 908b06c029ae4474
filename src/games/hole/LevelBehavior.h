#pragma once
// The hole game's level: the field's size, the props with their start poses, and the ground around the hole.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render3d/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "games/hole/LevelBounds.h"

namespace Gulpfield3D {

class GroundBehavior;
class PropBehavior;

class LevelBehavior : public engine::Component {
public:
    /// A prop of the level with the pose it starts from.
    struct Prop {
        engine::Handle<PropBehavior> prop;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
    };

    static void Describe(engine::Type<LevelBehavior>& type);

    static constexpr int kHoleResolution = 5;

    static glm::vec2 LevelSize() { return levelSize_; }
    static glm::vec2 LevelCenter() { return levelCenter_; }
    static const LevelBounds& GetLevelBounds() { return levelBounds_; }

    /// Sets out the props, then makes the ground around the hole.
    void Init();
    /// Every prop back to its start, each fall counted towards the end.
    void InitProp();
    void OnPropEaten();

    engine::render3d::Material groundMaterial;
    engine::render3d::Material voidMaterial;
    glm::vec2 _levelCenter{0};
    glm::vec2 _levelSize{50, 50};
    std::vector<Prop> props;
    engine::EventList<> OnLevelComplete;
    engine::Handle<GroundBehavior> groundBehavior;
    int propCount = 0;
    int collectedCount = 0;

protected:
    void Awake() override;

private:
    static inline glm::vec2 levelSize_{50, 50};
    static inline glm::vec2 levelCenter_{0};
    static inline LevelBounds levelBounds_{-25, 25, -25, 25};
};

}  // namespace Gulpfield3D

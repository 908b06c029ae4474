#pragma once
// The runner's one pool of road objects, keyed by name: rings of copies made at the start and reused in turn.

#include <deque>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace PizzaRunner {

/// Copies of templates by tag; asking for one reuses the oldest, even if it is still on the road.
class ObjectPool : public engine::Component {
public:
    /// One ring: `size` copies of `template`, asked for by `tag`.
    struct Pool {
        static void Describe(engine::Type<Pool>& type) {
            type.Field("tag", &Pool::tag).Field("template", &Pool::prefab).Field("size", &Pool::size);
        }
        std::string tag;
        engine::Handle<engine::Object> prefab;
        int size = 1;
    };

    static void Describe(engine::Type<ObjectPool>& type);

    inline static engine::Handle<ObjectPool> instance;

    /// The next object of the ring, active at the place; none for an unknown tag, and none for an effect, which
    /// plays there instead.
    engine::Object* SpwanFromPool(const std::string& tag, glm::vec3 position, glm::quat rotation);
    void SetAllInactive();
    /// How many copies the pool holds in all (they are made once).
    int CopyCount() const;

    std::vector<Pool> Pools;
    std::map<std::string, std::deque<engine::Handle<engine::Object>>> PoolDictionary;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace PizzaRunner

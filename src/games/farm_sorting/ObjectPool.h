#pragma once
// The sorting farm's pool: every object it will hand out is made before play, kept by tag and handed out in turn.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace SortingGame {

/// `SpwanFromPool` hands out the front object of a tag's queue and puts it at the back again, so the pool never
/// grows: with more in use than it holds, one still in use is taken again. An effect (an object with a particle
/// system) is played where it is put, and nothing is handed back for it.
class ObjectPool : public engine::Component {
public:
    struct Pool {
        static void Describe(engine::Type<Pool>& type) {
            type.Field("tag", &Pool::tag).Field("objectTemplate", &Pool::objectTemplate).Field("size", &Pool::size);
        }
        std::string tag;
        engine::Handle<engine::Object> objectTemplate;
        int size = 1;
    };

    static void Describe(engine::Type<ObjectPool>& type) { type.Field("Pools", &ObjectPool::Pools); }
    static ObjectPool* instance();

    engine::Object* SpwanFromPool(const std::string& tag, glm::vec3 position, glm::quat rotation);
    /// As `SpwanFromPool`, but only an object that is not in use (inactive) is handed out, the first in queue order;
    /// nothing while every one is out, so a vehicle still driving off is never taken again.
    engine::Object* SpwanIdleFromPool(const std::string& tag, glm::vec3 position, glm::quat rotation);
    /// Everything the pool made, by tag, in queue order.
    const std::map<std::string, std::deque<engine::Handle<engine::Object>>>& PoolDictionary() const { return pools_; }

    std::vector<Pool> Pools;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Object* HandOut(std::deque<engine::Handle<engine::Object>>& queue,
                            std::deque<engine::Handle<engine::Object>>::iterator which, glm::vec3 position,
                            glm::quat rotation);

    std::map<std::string, std::deque<engine::Handle<engine::Object>>> pools_;
};

}  // namespace SortingGame

#pragma once
// Build by dragging: the model's parts wait in a panel a batch at a time, and each dragged onto its ghost on the
// model snaps in and shows as the real part; a wrong drop flies back.

#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace ObjectCreator {

class ObjectCreatorTypeA : public engine::Component {
public:
    /// One part: its object on the model (the drop target, child 0 its ghost, child 1 its real look) and the sizes
    /// of its draggable copy.
    struct PartInfo {
        static void Describe(engine::Type<PartInfo>& type) {
            type.Field("Part", &PartInfo::Part)
                .Field("ScaleInPanel", &PartInfo::ScaleInPanel)
                .Field("ScaleInScene", &PartInfo::ScaleInScene);
        }
        engine::Handle<engine::Object> Part;
        glm::vec3 ScaleInPanel{1};
        glm::vec3 ScaleInScene{1};
    };

    static void Describe(engine::Type<ObjectCreatorTypeA>& type);
    static constexpr float kSeconds = 0.5f;

    void Initialize();
    /// Shows up to a panel's worth of the parts still waiting.
    void ShowNextParts();
    int PartsPlaced() const { return _partsPlaced; }

    std::vector<PartInfo> _partInfos;
    /// Places in the panel, in the creator's space; as many parts show at once.
    std::vector<glm::vec3> _spawnPositions;
    engine::EventList<> OnGameComplete;
    /// The parts not yet placed, turned with the model.
    std::vector<engine::Handle<engine::Transform>> ActivePartsList;

private:
    void Pressed(engine::Object& copy, size_t info);
    void DroppedWrong(engine::Object& copy, size_t info);
    void DroppedRight(engine::Object& copy, size_t info);
    void Placed(engine::Object& copy, size_t info);

    int _spawnIndex = 0;
    int _partsPlaced = 0;
    std::deque<engine::Handle<engine::Object>> _allParts;
    /// Where each copy was picked up, by its object's id.
    std::map<std::uint64_t, glm::vec3> pickedUpAt_;
};

}  // namespace ObjectCreator

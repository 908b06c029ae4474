#pragma once
// Build by choosing: slot by slot a row of alternatives is offered, and a tap on one puts it on the model; the next
// button moves on to the next slot.

#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace ObjectCreator {

class ObjectCreatorTypeB : public engine::Component {
public:
    /// One alternative: its object on the model, also the template of its copy in the row, and where that copy stands.
    struct PartInfo {
        static void Describe(engine::Type<PartInfo>& type) {
            type.Field("Part", &PartInfo::Part)
                .Field("Position", &PartInfo::Position)
                .Field("Rotation", &PartInfo::Rotation)
                .Field("Scale", &PartInfo::Scale);
        }
        engine::Handle<engine::Object> Part;
        glm::vec3 Position{0}, Rotation{0}, Scale{1};
    };
    /// One slot: what the model shows until it is chosen, and its alternatives.
    struct PartInfoGroup {
        static void Describe(engine::Type<PartInfoGroup>& type) {
            type.Field("PlaceholderPart", &PartInfoGroup::PlaceholderPart)
                .Field("PartInfos", &PartInfoGroup::PartInfos);
        }
        engine::Handle<engine::Object> PlaceholderPart;
        std::vector<PartInfo> PartInfos;
    };

    static void Describe(engine::Type<ObjectCreatorTypeB>& type);
    static constexpr float kSeconds = 0.5f;
    /// A later row waits for the one before to shrink away.
    static constexpr float kLaterRowDelay = 1;

    void Initialize() { ShowNextParts(); }
    void ShowNextParts();
    int GroupIndex() const { return _groupIndex; }
    const std::vector<engine::Handle<engine::Object>>& ActiveParts() const { return _activeParts; }

    engine::Handle<engine::Object> _nextButton;
    std::vector<PartInfoGroup> _partInfoGroups;
    engine::EventList<> OnGameComplete;

private:
    void Choose(size_t group, size_t choice);

    int _groupIndex = -1;
    std::vector<engine::Handle<engine::Object>> _activeParts;
};

}  // namespace ObjectCreator

#pragma once
// A traced figure: its pieces in tracing order, baked into world-space point lists.

#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "tracing/Geometry.h"

namespace Arclet {

/// One baked piece: the geometry and its points in world space, in tracing order.
struct GeometryData {
    engine::Handle<Geometry> Object;
    std::vector<glm::vec3> Points;
};

/// The stretch of a figure's arc length (first and last point) that one piece covers.
struct GeometryRange {
    float Start = 0;
    float End = 0;
    engine::Handle<Arclet::Geometry> Geometry;
};

/// Bakes its pieces on the first frame and whenever a rebake is requested. A bake replaces the list as a whole, so
/// anyone holding the previous one keeps a consistent copy.
class GeometryContainer : public engine::Component {
public:
    static void Describe(engine::Type<GeometryContainer>& type) {
        type.Field("Objects", &GeometryContainer::Objects)
            .Operation("UpdateSegments", &GeometryContainer::UpdateSegments);
    }

    void UpdateSegments();
    const std::vector<GeometryData>& Segments() const { return *SegmentsData; }

    std::vector<engine::Handle<Geometry>> Objects;
    std::shared_ptr<const std::vector<GeometryData>> SegmentsData = std::make_shared<std::vector<GeometryData>>();
    bool UpdateSegmentsData = true;

protected:
    void Awake() override { UpdateSegmentsData = true; }
    void Update() override;
};

}  // namespace Arclet

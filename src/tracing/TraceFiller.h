#pragma once
// Reveals a traced figure by program: up to a share of its length, or up to the start of one of its pieces.

#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "tracing/GeometryContainer.h"
#include "tracing/TracePainter.h"

namespace Arclet {

/// Every fill redraws the revealed part from an empty mask and reports the trace position it reached.
class TraceFiller : public engine::Component {
public:
    static void Describe(engine::Type<TraceFiller>& type) {
        type.Field("TracePainter", &TraceFiller::TracePainter)
            .Field("GeometryContainer", &TraceFiller::GeometryContainer)
            .Operation("UpdateProgress", &TraceFiller::Fill)
            .Operation("UpdateGeometryProgress", &TraceFiller::UpdateGeometryProgress);
    }

    static constexpr float Eps = 0.005f;

    void Init();
    void Fill(float progress) {
        int g = 0, p = 0;
        UpdateProgress(progress, g, p);
    }
    void UpdateProgress(float progress, int& geometry, int& point);
    void UpdateGeometryProgress(int geometry);
    const std::vector<GeometryRange>& Ranges() const { return geometryRanges; }
    int GeometryIndex() const { return geometryIndex; }
    int PointIndex() const { return pointIndex; }

    engine::Handle<Arclet::TracePainter> TracePainter;
    engine::Handle<Arclet::GeometryContainer> GeometryContainer;

private:
    const std::vector<GeometryData>& Segments() const;
    glm::vec3 CurrentPoint() const;
    glm::vec3 NextPoint() const;
    void Rebuild(int upTo, int pointsOfLast, const glm::vec2* partial, bool whole);
    void Draw(std::vector<glm::vec2>& polyline, const glm::vec2* extra, bool stampLone);

    std::vector<GeometryRange> geometryRanges;
    bool inited = false;
    int geometryIndex = 0, pointIndex = 0;
};

}  // namespace Arclet

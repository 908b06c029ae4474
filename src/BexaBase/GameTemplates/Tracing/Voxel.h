/*
 * Holds grid samples and changes them in two passes: states first, then the crossings between
 * samples whose states differ. A caller readies a tool with Initialize and SetCenter, runs Apply
 * on the samples, then sets crossings between neighbours; that pass reads the states Apply has
 * just written, so the order matters. The public setters drop equal pairs and hand the rest to
 * virtual methods, which the circle replaces with its own geometry. Samples and tool centre must
 * share one chunk's coordinates.
 */
#pragma once
// The samples of a digging patch and the tools that set them: a square and a circle.

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace BexaBase::GameTemplates::Tracing {

/// One sample: earth or empty, its chunk-local centre and where the outline crosses the edges to its right and
/// upper neighbours.
struct Voxel {
    Voxel() = default;
    // Crossings start halfway to the neighbour and are coordinates, not fractions: Voxel(2, 0,
    // 0.125) sits at x 0.3125 with XEdge 0.375.
    Voxel(int x, int y, float size)
        : Position{(float(x) + 0.5f) * size, (float(y) + 0.5f) * size},
          XEdge(Position.x + size / 2),
          YEdge(Position.y + size / 2) {}

    // Restates a neighbouring chunk's sample in this chunk's coordinates, offset being the chunk
    // size. YEdge stays, since a shift along x leaves y coordinates alone.
    void BecomeXDummyVoxelOf(const Voxel& v, float offset) {
        *this = v;
        Position.x += offset;
        XEdge += offset;
    }
    void BecomeYDummyVoxelOf(const Voxel& v, float offset) {
        *this = v;
        Position.y += offset;
        YEdge += offset;
    }
    void BecomeXYDummyVoxelOf(const Voxel& v, float offset) {
        *this = v;
        Position += glm::vec2(offset);
        XEdge += offset;
        YEdge += offset;
    }

    bool State = true;
    glm::vec2 Position{0};
    float XEdge = 0;
    float YEdge = 0;
};

/// The square tool; it writes the opposite of `IsErasing`, and moves a crossing only to enlarge its own area.
class VoxelStencil {
public:
    virtual ~VoxelStencil() = default;
    // The tool keeps its own copies, so a changed mode or radius takes effect only through another
    // call.
    virtual void Initialize(bool isErasing, float radius) {
        IsErasing = isErasing;
        Radius = radius;
    }
    virtual void Apply(Voxel& v) const {
        if (XStart() <= v.Position.x && v.Position.x <= XEnd() && YStart() <= v.Position.y && v.Position.y <= YEnd())
            v.State = FillState();
    }
    virtual void SetCenter(float x, float y) {
        CenterX = x;
        CenterY = y;
    }
    void SetHorizontalCrossing(Voxel& xMin, const Voxel& xMax) const {
        if (xMin.State != xMax.State) FindHorizontalCrossing(xMin, xMax);
    }
    void SetVerticalCrossing(Voxel& yMin, const Voxel& yMax) const {
        if (yMin.State != yMax.State) FindVerticalCrossing(yMin, yMax);
    }
    virtual void FindHorizontalCrossing(Voxel& xMin, const Voxel& xMax) const {
        if (xMin.Position.y < YStart() || xMin.Position.y > YEnd()) return;
        // Left sample outside the fill, right one in it: the tool's left side is the border.
        // Erasing with XStart 0.35 between samples at 0.3125 and 0.4375 pulls XEdge from 0.375 to
        // 0.35; an XEdge already further left stays.
        if (xMin.State != FillState()) {
            if (xMin.Position.x <= XStart() && XStart() <= xMax.Position.x && xMin.XEdge > XStart())
                xMin.XEdge = XStart();
        } else if (xMin.Position.x <= XEnd() && XEnd() <= xMax.Position.x && xMin.XEdge < XEnd()) {
            // Mirror case: the left sample holds the fill, so the border may only move right.
            xMin.XEdge = XEnd();
        }
    }
    virtual void FindVerticalCrossing(Voxel& yMin, const Voxel& yMax) const {
        if (yMin.Position.x < XStart() || yMin.Position.x > XEnd()) return;
        if (yMin.State != FillState()) {
            if (yMin.Position.y <= YStart() && YStart() <= yMax.Position.y && yMin.YEdge > YStart())
                yMin.YEdge = YStart();
        } else if (yMin.Position.y <= YEnd() && YEnd() <= yMax.Position.y && yMin.YEdge < YEnd()) {
            yMin.YEdge = YEnd();
        }
    }

    bool FillState() const { return !IsErasing; }
    float XStart() const { return CenterX - Radius; }
    float XEnd() const { return CenterX + Radius; }
    float YStart() const { return CenterY - Radius; }
    float YEnd() const { return CenterY + Radius; }

    bool IsErasing = false;
    float CenterX = 0, CenterY = 0, Radius = 0;
};

/// The circular tool: crossings sit exactly on its circle.
class VoxelStencil_Circle : public VoxelStencil {
public:
    void Initialize(bool isErasing, float radius) override {
        VoxelStencil::Initialize(isErasing, radius);
        // Squared once for the distance tests, so writing Radius directly would leave it behind.
        sqrRadius_ = radius * radius;
    }
    void Apply(Voxel& v) const override {
        const glm::vec2 d = v.Position - glm::vec2(CenterX, CenterY);
        if (glm::dot(d, d) <= sqrRadius_) v.State = FillState();
    }
    void FindHorizontalCrossing(Voxel& xMin, const Voxel& xMax) const override {
        const float y2 = (xMin.Position.y - CenterY) * (xMin.Position.y - CenterY);
        if (xMin.State != FillState()) {
            const float x = xMax.Position.x - CenterX;
            // Passing this test also means y2 cannot exceed sqrRadius_, which keeps the root real.
            // With radius 0.5, centre 0 and a row at y 0.3, c is -sqrt(0.25 - 0.09) = -0.4.
            if (y2 + x * x <= sqrRadius_) {
                const float c = CenterX - std::sqrt(sqrRadius_ - y2);
                if (xMin.XEdge > c) xMin.XEdge = c;
            }
        } else {
            const float x = xMin.Position.x - CenterX;
            if (y2 + x * x <= sqrRadius_) {
                const float c = CenterX + std::sqrt(sqrRadius_ - y2);
                if (xMin.XEdge < c) xMin.XEdge = c;
            }
        }
    }
    void FindVerticalCrossing(Voxel& yMin, const Voxel& yMax) const override {
        const float x2 = (yMin.Position.x - CenterX) * (yMin.Position.x - CenterX);
        // Here the upper sample holds the fill, so the lower arc gives the crossing; in the other
        // branch it is the upper arc.
        if (yMin.State != FillState()) {
            const float y = yMax.Position.y - CenterY;
            if (x2 + y * y <= sqrRadius_) {
                const float c = CenterY - std::sqrt(sqrRadius_ - x2);
                if (yMin.YEdge > c) yMin.YEdge = c;
            }
        } else {
            const float y = yMin.Position.y - CenterY;
            if (x2 + y * y <= sqrRadius_) {
                const float c = CenterY + std::sqrt(sqrRadius_ - x2);
                if (yMin.YEdge < c) yMin.YEdge = c;
            }
        }
    }

private:
    float sqrRadius_ = 0;
};

}  // namespace BexaBase::GameTemplates::Tracing

#pragma once
// The hole game's ground: a square of four corner pieces rebuilt every frame around the hole, leaving a round gap
// where it is, inside a wide frame of four pieces built once, and the tube hanging in the gap.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render3d/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "games/hole/GroundMesh.h"
#include "games/hole/VoidMesh.h"

namespace Gulpfield3D {

/// The outline and triangles of one piece of ground, all at y 0.
struct GroundPiece {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> triangles;
};

class GroundBehavior : public engine::Component {
public:
    enum class Corner { TopLeft, TopRight, BottomRight, BottomLeft };

    static void Describe(engine::Type<GroundBehavior>& type);

    static constexpr int kMinResolution = 4;
    /// How far the square reaches past the farthest edge of the level.
    static constexpr float kSquareShare = 1.5f;
    /// How wide the frame is around the square.
    static constexpr float kFrameWidth = 100;

    /// A corner piece of the square of half sides `halfSize` around a hole at `centre` (x, z) of radius `radius`,
    /// its quarter arc in `resolution` segments.
    static GroundPiece CornerPiece(Corner corner, glm::vec2 halfSize, glm::vec2 centre, float radius, int resolution);
    /// The frame's four pieces, in the order top, bottom, right, left.
    static std::vector<GroundPiece> FramePieces(glm::vec2 halfSize);

    void Init(int holeResolution, const engine::render3d::Material& groundMaterial,
              const engine::render3d::Material& voidMaterial);
    void RecalculateBounds(const engine::render3d::Material& groundMaterial);

    engine::Handle<GroundMesh> topGround, bottomGround, leftGround, rightGround;
    engine::Handle<GroundMesh> topLeftGround, topRightGround, bottomLeftGround, bottomRightGround;
    int holeResolution = kMinResolution;
    glm::vec2 halfSize{0};
    engine::Handle<VoidMesh> voidMesh;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Handle<GroundMesh> MakePiece(const char* name);
};

}  // namespace Gulpfield3D

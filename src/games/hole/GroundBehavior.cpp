/*
 * Builds a flat ground with a round hole that follows the player. Awake creates the empty pieces,
 * Init then sets materials and fills the outer frame once, and Update refills the four corner
 * pieces from the player's position and radius. The static builders CornerPiece and FramePieces
 * only compute geometry, which GroundMesh::Set turns into drawn and collision meshes. Both use
 * halfSize, so the corners and the frame meet along the same square.
 */
#include "games/hole/GroundBehavior.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "games/hole/LevelBehavior.h"
#include "games/hole/PlayerBehavior.h"

namespace Gulpfield3D {

namespace {

glm::vec3 Ground(glm::vec2 xz) { return {xz.x, 0, xz.y}; }

/// `direction` (x, z) turned about the vertical by `degrees`, from +z towards +x.
glm::vec2 Turned(glm::vec2 direction, float degrees) {
    // Turning (-1, 0) by 90 degrees gives (0, 1), so the arc of the top left corner runs from left
    // to forward.
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    return {direction.x * c + direction.y * s, -direction.x * s + direction.y * c};
}

}  // namespace

void GroundBehavior::Describe(engine::Type<GroundBehavior>& type) {
    type.Field("holeResolution", &GroundBehavior::holeResolution).Field("halfSize", &GroundBehavior::halfSize);
}

// The builders give vertices in world coordinates, so a piece moved or turned away from the origin
// would no longer meet its neighbours.
engine::Handle<GroundMesh> GroundBehavior::MakePiece(const char* name) {
    // At the top of the scene, not under the organiser, each at the world's origin.
    engine::Object& o = CreateObject(name);
    return engine::Handle<GroundMesh>(o.AddComponent<GroundMesh>());
}

void GroundBehavior::Awake() {
    topGround = MakePiece("Top Ground");
    bottomGround = MakePiece("Bottom Ground");
    leftGround = MakePiece("Left Ground");
    rightGround = MakePiece("Right Ground");
    topLeftGround = MakePiece("Top Left Ground");
    topRightGround = MakePiece("Top Right Ground");
    bottomLeftGround = MakePiece("Bottom Left Ground");
    bottomRightGround = MakePiece("Bottom Right Ground");
    voidMesh = engine::Handle<VoidMesh>(CreateObject("Void").AddComponent<VoidMesh>());
}

// Needs the pieces made by Awake and level bounds that are already known. A holeResolution below
// kMinResolution is raised to it: 2 becomes 4, while 12 stays 12.
void GroundBehavior::Init(int resolution, const engine::render3d::Material& groundMaterial,
                          const engine::render3d::Material& voidMaterial) {
    holeResolution = resolution > kMinResolution ? resolution : kMinResolution;
    RecalculateBounds(groundMaterial);
    voidMesh->Init(resolution, voidMaterial);
}

void GroundBehavior::RecalculateBounds(const engine::render3d::Material& groundMaterial) {
    for (auto* piece : {&topGround, &bottomGround, &rightGround, &leftGround}) (*piece)->Init(false, groundMaterial);
    for (auto* piece : {&topLeftGround, &topRightGround, &bottomLeftGround, &bottomRightGround})
        (*piece)->Init(true, groundMaterial);
    // A farthest coordinate of 10 gives half sides of 15, a square from -15 to 15 both ways.
    const float m = LevelBehavior::GetLevelBounds().MaxAbsCoord();
    halfSize = glm::vec2(kSquareShare * m, kSquareShare * m);
    // Must come before any Set, which works out texture coordinates from this square. Sharing one
    // square lets the picture run on unbroken from piece to piece.
    for (auto* piece : {&topGround, &bottomGround, &rightGround, &leftGround, &topLeftGround, &topRightGround,
                        &bottomLeftGround, &bottomRightGround})
        (*piece)->SetTextureSquare(-halfSize, halfSize);
    const std::vector<GroundPiece> frame = FramePieces(halfSize);
    // This order has to match the one in which FramePieces returns its quads, or the pieces would
    // swap places.
    const engine::Handle<GroundMesh>* order[] = {&topGround, &bottomGround, &rightGround, &leftGround};
    for (size_t i = 0; i < frame.size(); ++i) (*order[i])->Set(frame[i].vertices, frame[i].triangles);
}

std::vector<GroundPiece> GroundBehavior::FramePieces(glm::vec2 halfSize) {
    const float hx = halfSize.x, hz = halfSize.y, w = kFrameWidth;
    // Top and bottom are only as wide as the square, while right and left also cover the outer
    // corners, so nothing overlaps. With half sides of 15, top spans x from -15 to 15 and right
    // spans z from -115 to 115.
    const glm::vec2 corners[4][4] = {
        {{-hx, hz}, {-hx, hz + w}, {hx, hz + w}, {hx, hz}},                      // top
        {{-hx, -hz - w}, {-hx, -hz}, {hx, -hz}, {hx, -hz - w}},                  // bottom
        {{hx, -hz - w}, {hx, hz + w}, {hx + w, hz + w}, {hx + w, -hz - w}},      // right
        {{-hx - w, -hz - w}, {-hx - w, hz + w}, {-hx, hz + w}, {-hx, -hz - w}},  // left
    };
    std::vector<GroundPiece> pieces;
    for (const auto& quad : corners) {
        GroundPiece p;
        for (glm::vec2 c : quad) p.vertices.push_back(Ground(c));
        p.triangles = {0, 1, 2, 0, 2, 3};
        pieces.push_back(std::move(p));
    }
    return pieces;
}

// Vertices 0 to 2 are the square's border, with its corner at 1, and the arc follows from 3. The
// hole should lie within the square, since the border points take the centre's x and z unclamped.
GroundPiece GroundBehavior::CornerPiece(Corner corner, glm::vec2 halfSize, glm::vec2 centre, float radius,
                                        int resolution) {
    const float hx = halfSize.x, hz = halfSize.y, px = centre.x, pz = centre.y;
    const glm::vec2 left(-1, 0), right(1, 0), forward(0, 1), back(0, -1);
    struct Layout {
        glm::vec2 border[3];
        glm::vec2 start, end;
    };
    // Indexed by the value of Corner, so the rows must keep the order of that enum. Each row's end
    // direction is the next row's start, which closes the circle.
    const Layout layouts[] = {
        {{{-hx, pz}, {-hx, hz}, {px, hz}}, left, forward},
        {{{px, hz}, {hx, hz}, {hx, pz}}, forward, right},
        {{{hx, pz}, {hx, -hz}, {px, -hz}}, right, back},
        {{{px, -hz}, {-hx, -hz}, {-hx, pz}}, back, left},
    };
    const Layout& l = layouts[int(corner)];
    GroundPiece p;
    for (glm::vec2 b : l.border) p.vertices.push_back(Ground(b));
    p.vertices.push_back(Ground(centre + radius * l.start));
    for (int i = 1; i < resolution; ++i)
        p.vertices.push_back(Ground(centre + radius * Turned(l.start, 90.f * float(i) / float(resolution))));
    // Taking the end direction itself instead of a turned one makes this vertex equal the
    // neighbour's first arc vertex, so rounding cannot open a crack between them.
    p.vertices.push_back(Ground(centre + radius * l.end));
    const auto last = uint32_t(p.vertices.size() - 1);
    // Two triangles join the border to the arc's ends; the loop then fans from the square's corner
    // over each arc segment. Resolution 4 gives 8 vertices and 2 + 4 = 6 triangles, wound the same
    // way as the frame.
    p.triangles = {0, 1, 3, 1, 2, last};
    for (uint32_t m = 3; m + 2 <= uint32_t(p.vertices.size()); ++m)
        for (uint32_t i : {m, 1u, m + 1}) p.triangles.push_back(i);
    return p;
}

// Refills drawing and collision together, so the gap that props can fall through stays where the
// hole is seen. The player's height is ignored.
void GroundBehavior::Update() {
    const glm::vec3 at = PlayerBehavior::Position();
    const glm::vec2 centre(at.x, at.z);
    const float r = PlayerBehavior::Radius();
    const std::pair<Corner, engine::Handle<GroundMesh>*> order[] = {{Corner::TopLeft, &topLeftGround},
                                                                    {Corner::TopRight, &topRightGround},
                                                                    {Corner::BottomRight, &bottomRightGround},
                                                                    {Corner::BottomLeft, &bottomLeftGround}};
    for (const auto& [corner, piece] : order) {
        const GroundPiece p = CornerPiece(corner, halfSize, centre, r, holeResolution);
        (*piece)->Set(p.vertices, p.triangles);
    }
}

// The pieces are not children of this object, so they have to be destroyed by hand. Testing each
// handle skips one that is already gone.
void GroundBehavior::OnDestroy() {
    for (auto* piece : {&topGround, &bottomGround, &leftGround, &rightGround, &topLeftGround, &topRightGround,
                        &bottomLeftGround, &bottomRightGround})
        if (*piece) Destroy((*piece)->GetObject());
    if (voidMesh) Destroy(voidMesh->GetObject());
}

}  // namespace Gulpfield3D

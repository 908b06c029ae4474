/*
 * Follows one finger from press to release and moves the brush along the baked points. Update
 * passes touches to OnDown, OnPress and OnUp; OnPress repeats CheckTracePath, which steps forward
 * or back one baked point at a time and collects the path in drawPositions for the painter. The
 * trace position is the pair geometryIndex and pointIndex, and the point getters, the angle and
 * the progress are derived from it. Between separate pieces a BrushMover, if set, carries the
 * brush, and touches are not read while it is busy.
 */
#include "tracing/TraceInput.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "platform/Log.h"
#include "tracing/MathHelper.h"

namespace Arclet {

namespace {
// Compared with a squared length, so it stands for a distance of about 0.00001.
constexpr float kSame = 9.9999994e-11f;
constexpr float kDegrees = 57.29578f;
const std::vector<GeometryData> kNoSegments;
const std::vector<glm::vec3> kNoPoints;

float Distance2D(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a), glm::vec2(b)); }
}  // namespace

void TraceInput::Describe(engine::Type<TraceInput>& type) {
    type.Field("Camera", &TraceInput::Camera)
        .Field("TracePainter", &TraceInput::TracePainter)
        .Field("GeometryContainer", &TraceInput::GeometryContainer)
        .Field("BrushMover", &TraceInput::BrushMover)
        .Field("MoveDirection", &TraceInput::MoveDirection)
        .Field("ConnectRadius", &TraceInput::ConnectRadius)
        .Field("BreakRange", &TraceInput::BreakRange)
        .Field("UpdateOnDown", &TraceInput::UpdateOnDown)
        .Field("rotateBrush", &TraceInput::rotateBrush)
        .Field("isWebgl", &TraceInput::isWebgl)
        .Operation("SetBrushPosition", &TraceInput::SetBrushPosition);
}

const std::vector<GeometryData>& TraceInput::Segments() const {
    return GeometryContainer ? GeometryContainer->Segments() : kNoSegments;
}

// An index out of range gives an empty list, so callers need only test for emptiness.
const std::vector<glm::vec3>& TraceInput::Points() const {
    const auto& s = Segments();
    return geometryIndex >= 0 && geometryIndex < int(s.size()) ? s[size_t(geometryIndex)].Points : kNoPoints;
}

Geometry* TraceInput::CurrentGeometry() const {
    const auto& s = Segments();
    if (geometryIndex < 0 || geometryIndex >= int(s.size())) return nullptr;
    return s[size_t(geometryIndex)].Object.TryGet();
}

glm::vec3 TraceInput::CurrentPoint() const {
    const auto& p = Points();
    // SetProgress stores its numbers unchecked, so the index is clamped before it is used.
    return p.empty() ? glm::vec3(0) : p[size_t(std::clamp(pointIndex, 0, int(p.size()) - 1))];
}

glm::vec3 TraceInput::PreviousPoint() const {
    const auto& p = Points();
    if (p.empty()) return glm::vec3(0);
    if (pointIndex > 0) return p[size_t(pointIndex - 1)];
    if (geometryIndex == 0) return p[0];
    // On the first point of a later piece this looks back to the earlier piece's second to last
    // point. Where the two pieces meet, its last point would coincide with the current one and
    // give no direction.
    const auto& prev = Segments()[size_t(geometryIndex - 1)].Points;
    return prev.size() >= 2 ? prev[prev.size() - 2] : prev.back();
}

glm::vec3 TraceInput::NextPoint() const {
    const auto& p = Points();
    if (p.empty()) return glm::vec3(0);
    if (pointIndex < LastPointIndex()) return p[size_t(pointIndex + 1)];
    const auto& s = Segments();
    if (geometryIndex + 1 < int(s.size())) {
        const auto& next = s[size_t(geometryIndex + 1)].Points;
        return next.size() > 1 ? next[1] : next.front();
    }
    return s.back().Points.back();
}

// Lays the pieces end to end by length. GetProgress calls it only the first time, so it must be
// called again after the segments are baked anew.
void TraceInput::InitRanges() {
    geometryRanges.clear();
    float start = 0;
    for (const auto& g : Segments()) {
        float length = 0;
        for (size_t i = 1; i < g.Points.size(); ++i) length += Distance2D(g.Points[i - 1], g.Points[i]);
        geometryRanges.push_back({start, start + length, g.Object});
        start += length;
    }
    rangesInited = true;
}

float TraceInput::GetProgress() {
    if (!rangesInited) InitRanges();
    if (geometryRanges.empty() || geometryIndex >= int(geometryRanges.size())) return 0;
    const auto& p = Points();
    float along = geometryRanges[size_t(geometryIndex)].Start;
    for (int i = 1; i <= pointIndex && i < int(p.size()); ++i) along += Distance2D(p[size_t(i - 1)], p[size_t(i)]);
    // Adds the part of the segment the brush has already covered. With pieces 3 and 5 long and the
    // brush moved forward 1 from the start of the second, the result is 4 / 8 = 0.5. Eps shortens
    // the total slightly so that rounding cannot keep a full trace below 1.
    along += Distance2D(CurrentPoint(), BrushPosition());
    return std::clamp(along / (geometryRanges.back().End - Eps), 0.f, 1.f);
}

// Changes only the trace position; the brush stays where it is until SetBrushPosition is called.
void TraceInput::SetProgress(int geometry, int point) {
    geometryIndex = geometry;
    pointIndex = point;
    finished = geometry == LastGeometryIndex() && point == LastPointIndex();
}

glm::vec3 TraceInput::BrushPosition() const {
    if (!TracePainter || !TracePainter->BrushObject) return glm::vec3(0);
    return TracePainter->BrushObject->GetTransform().Position();
}

void TraceInput::PlaceBrush(glm::vec3 target) {
    if (!TracePainter || !TracePainter->BrushObject) return;
    auto& t = TracePainter->BrushObject->GetTransform();
    // Keeps the brush's own z, so its depth does not change as it follows the flat path.
    t.SetPosition({target.x, target.y, t.Position().z});
}

void TraceInput::SetBrushPosition() {
    if (!GeometryContainer || Segments().empty()) return;
    PlaceBrush(CurrentPoint());
    UpdateAngle();
}

float TraceInput::Angle() const {
    const glm::vec3 c = CurrentPoint(), n = NextPoint();
    // The vector runs from the next point back to the current one, so a path heading straight
    // right gives 180 degrees before the offset is added.
    return std::atan2(c.y - n.y, c.x - n.x) * kDegrees + (TracePainter ? TracePainter->BrushAngleOffset() : 0.f);
}

void TraceInput::UpdateAngle() {
    if (!TracePainter || !TracePainter->SetBrushAngleFollowPath() || !rotateBrush || !TracePainter->BrushObject) return;
    auto& t = TracePainter->BrushObject->GetTransform();
    const glm::vec3 e = t.LocalEuler();
    t.SetLocalEuler({e.x, e.y, Angle()});
}

void TraceInput::UpdateBrushMoverAngle() {
    if (!BrushMover || !TracePainter) return;
    if (!TracePainter->SetBrushAngleFollowPath())
        BrushMover->DisableFollowingPath();
    else
        BrushMover->EnableFollowingPath(Angle());
}

glm::vec2 TraceInput::ToTraceSpace(glm::vec2 screen) const {
    const engine::Camera* camera = Camera ? Camera.TryGet() : engine::Camera::Main();
    return camera ? glm::vec2(camera->ScreenToWorld(screen)) : screen;
}

void TraceInput::Start() {
    if (!Camera) Camera = engine::Handle<engine::Camera>(engine::Camera::Main());
    // Starts equal to the direction, so the first Update does not take it for a change and lower
    // finished.
    previousMoveForward = MoveDirection;
    // The figure bakes on its first frame, after this: bake it now so the brush starts on the figure.
    if (GeometryContainer && GeometryContainer->UpdateSegmentsData) {
        GeometryContainer->UpdateSegmentsData = false;
        GeometryContainer->UpdateSegments();
    }
    if (BrushMover && TracePainter && TracePainter->BrushObject) {
        BrushMover->Init(TracePainter->BrushObject->GetTransform());
        UpdateBrushMoverAngle();
        // Drawing is off from the start of the move until it finishes, so the trip between two
        // pieces is not traced. Both handlers hold a plain this, so the mover must not call them
        // once this component is gone.
        BrushMover->OnMoveStarted = [this] {
            UpdateAngle();
            UpdateBrushMoverAngle();
            if (TracePainter) {
                TracePainter->ClearPendingLineEnd();
                TracePainter->SetCanDraw(false);
            }
        };
        BrushMover->OnMoveFinished = [this] {
            UpdateAngle();
            if (TracePainter) TracePainter->canDraw = true;
        };
    }
    SetBrushPosition();
}

void TraceInput::Update() {
    if (BrushMover && BrushMover->IsBusy()) {
        BrushMover->Move();
        return;
    }
    // Turning round reopens a finished figure, so it can be traced the other way.
    if (MoveDirection != previousMoveForward) {
        finished = false;
        previousMoveForward = MoveDirection;
    }
    // The mouse is reported as touch 0, so polling the touches covers the pointer too: a finger is handled once.
    for (const auto& touch : engine::Input::Instance().Touches()) {
        clickPosition = ToTraceSpace(touch.position);
        // The first finger down is the one followed; others are ignored until its id is released.
        if (touch.phase == engine::TouchPhase::Began && fingerId == -1) {
            fingerId = touch.id;
            OnDown();
        } else if (touch.id == fingerId) {
            // A finger that came down outside the brush is still followed, but without dragStarted
            // its moves do nothing.
            if (dragStarted && touch.phase == engine::TouchPhase::Moved) OnPress();
            if (touch.phase == engine::TouchPhase::Ended) {
                fingerId = -1;
                OnUp();
            }
        }
    }
}

void TraceInput::OnDown() {
    if (!TracePainter || !TracePainter->BrushObject) return;
    // The grab area is the brush's size plus the extra. A size of 2 with an extra of 1 reaches 1.5
    // to each side of the centre.
    const glm::vec2 size = TracePainter->BrushBoundsSize() + TracePainter->BrushExtraBounds;
    const glm::vec2 centre = glm::vec2(BrushPosition());
    const glm::vec2 lo = centre - size * 0.5f, hi = centre + size * 0.5f;
    if (clickPosition.x >= lo.x && clickPosition.x <= hi.x && clickPosition.y >= lo.y && clickPosition.y <= hi.y)
        OnDownProcess(clickPosition);
}

void TraceInput::OnDownProcess(glm::vec2 click) {
    if (!finished) Raise(OnGeometryStart);
    dragStarted = true;
    // Remembers where on the brush the finger landed so that the brush does not jump to it.
    // Grabbed at 5.3 with the brush at 5, a finger at 6.3 aims the brush at 6.
    dragOffset = click - glm::vec2(BrushPosition());
    if (UpdateOnDown && TracePainter) {
        TracePainter->AddToRenderQueue({click, click});
        TracePainter->UpdateOnce = true;
    }
    // A dot is completed by the press itself, without waiting for a drag.
    if (auto* g = CurrentGeometry(); g && g->CurveType() == Geometry::Type::Dot) SetDot();
}

void TraceInput::OnPress() {
    if (Segments().empty()) {
        platform::Warning("Can't find segments data!");
        return;
    }
    glm::vec3 target = BrushPosition();
    // A BreakRange of -1 turns this off. The distance is taken from the finger itself, without the
    // grab offset.
    if (BreakRange != -1 && glm::distance(clickPosition, glm::vec2(target)) > BreakRange) {
        OnBrake();
        dragStarted = false;
        return;
    }
    // The stroke starts where the brush stands, so it joins on to the one from the previous move.
    drawPositions.push_back(glm::vec2(target));
    const glm::vec3 finger(clickPosition - dragOffset, 0);
    // Each pass goes at most one baked point further, and a fast finger may pass several between
    // frames. The limit bounds the work of one touch event.
    for (int i = 0; i < MaxIterationsCount && CheckTracePath(finger, target); ++i) {
    }
    // If a step started the mover, the brush is now the mover's to place. The points collected so
    // far still go to the painter below.
    if (!BrushMover || !BrushMover->IsBusy()) {
        const glm::vec3 d = target - BrushPosition();
        // With the drag ended, target may already be the next piece's start, which must not become
        // part of this stroke.
        if (dragStarted && glm::dot(d, d) >= kSame) drawPositions.push_back(glm::vec2(target));
        PlaceBrush(target);
        UpdateAngle();
        OnProgress(GetProgress());
    }
    if (TracePainter) TracePainter->AddToRenderQueue(std::move(drawPositions));
    // A vector that has been moved from holds unspecified contents, so it is emptied before the
    // next stroke.
    drawPositions.clear();
}

bool TraceInput::CheckTracePath(glm::vec3 position, glm::vec3& target) {
    position.z = 0;
    const glm::vec3 c = CurrentPoint();
    // True when the finger is on the far side of the current point, seen along the path. From (0,
    // 0) towards (1, 0), a finger at (0.5, 2) passes and one at (-0.2, 0) does not.
    const auto ahead = [&](glm::vec3 towards) {
        const glm::vec2 d = glm::vec2(towards - c);
        return glm::dot(glm::vec2(position - c), d) > 0;
    };
    if (!IsAllFiguresFinished() && MoveDirection == Move::Forward && ahead(NextPoint()))
        return TryMoveForward(position, target);
    if (MoveDirection == Move::Backward && ahead(PreviousPoint())) return TryMoveBack(position, target);
    return false;
}

// Returns true when OnPress should try another step from the new position. Besides moving target,
// it may advance the indices, raise events and end the drag.
bool TraceInput::TryMoveForward(glm::vec3 position, glm::vec3& target) {
    const glm::vec3 p = PreviousPoint(), c = CurrentPoint(), n = NextPoint();
    const float r = ConnectRadius;
    // Starting from the previous point means a finger too far from the line normally does not
    // count as having reached the next point.
    glm::vec3 candidate = p;
    if (MathHelper::NearestPointOnLine(c, c - n, position) < r) {
        const glm::vec3 q = MathHelper::NearestPointOnFiniteLine(c, n, position);
        // The target changes only if that brings it nearer to the next point, so a finger drifting
        // back does not pull the brush with it.
        if (glm::distance(q, n) < glm::distance(target, n)) target = q;
        candidate = q;
    }
    // Coming within ConnectRadius counts as arriving: with 0.1, a point 0.05 short of the next one
    // completes the step.
    if (Distance2D(candidate, n) >= r) return false;

    ++pointIndex;
    if (pointIndex < LastPointIndex()) {
        target = CurrentPoint();
        drawPositions.push_back(glm::vec2(target));
        return true;
    }
    if (IsAllFiguresFinished()) {
        target = NextPoint();
        drawPositions.push_back(glm::vec2(target));
        finished = true;
        dragStarted = false;
        Raise(OnGeometryFinish);
        Raise(OnAllGeometryFinish);
        return false;
    }
    // Raised before the index changes, because Raise passes the current piece and handlers should
    // get the one just finished.
    Raise(OnGeometryFinish);
    const int left = geometryIndex;
    ++geometryIndex;
    pointIndex = 0;
    // The new piece decides whether the same drag runs on into it or the finger must grab the
    // brush again.
    dragStarted = CurrentGeometry() && CurrentGeometry()->ShouldContinue;
    if (dragStarted) {
        target = CurrentPoint();
        drawPositions.push_back(glm::vec2(target));
        return true;
    }
    const auto& s = Segments();
    const glm::vec3 leftEnd = s[size_t(left)].Points.back();
    if (BrushMover) {
        const float z = BrushPosition().z;
        BrushMover->StartMove(s[size_t(left)], {glm::vec2(leftEnd), z}, s[size_t(geometryIndex)],
                              {glm::vec2(CurrentPoint()), z});
        // Touches are not read while the mover is busy, so the finger's release could go unseen.
        // Freeing the id now lets the next press be accepted.
        fingerId = -1;
    } else {
        target = CurrentPoint();
    }
    // The stroke closes at the end of the piece being left, not at the start of the new one.
    drawPositions.push_back(glm::vec2(leftEnd));
    dragStarted = false;
    return false;
}

bool TraceInput::TryMoveBack(glm::vec3 position, glm::vec3& target) {
    const glm::vec3 c = CurrentPoint(), n = NextPoint();
    glm::vec3 p = PreviousPoint();
    const float r = ConnectRadius;
    glm::vec3 candidate = n;
    if (MathHelper::NearestPointOnLine(c, c - p, position) < r) {
        target = MathHelper::NearestPointOnFiniteLine(c, p, position);
        candidate = target;
    }
    p = PreviousPoint();
    if (Distance2D(candidate, p) >= r) return false;

    // Read before the indices change, as it concerns the piece being left.
    const bool sc = CurrentGeometry() && CurrentGeometry()->ShouldContinue;
    --pointIndex;
    if (pointIndex > 0) {
        target = CurrentPoint();
        if (!sc) drawPositions.push_back(glm::vec2(target));
        return dragStarted;
    }
    if (!sc) {
        Raise(OnGeometryCancel);
        dragStarted = false;
    }
    Raise(OnGeometryFinish);
    const int left = geometryIndex;
    --geometryIndex;
    if (geometryIndex < 0) {
        // Stepping back past the first piece ends the figure. The indices are put back in range
        // first, so that handlers receive the first piece.
        geometryIndex = 0;
        pointIndex = 0;
        finished = true;
        target = CurrentPoint();
        Raise(OnAllGeometryFinish);
        return false;
    }
    // Must follow the change of geometryIndex: the earlier piece is entered at its own last point
    // and walked from there towards its start.
    pointIndex = LastPointIndex();
    if (sc) {
        target = CurrentPoint();
        return dragStarted;
    }
    const auto& s = Segments();
    const glm::vec3 leftStart = s[size_t(left)].Points.front();
    if (BrushMover) {
        const float z = BrushPosition().z;
        BrushMover->StartMove(s[size_t(left)], {glm::vec2(leftStart), z}, s[size_t(geometryIndex)],
                              {glm::vec2(CurrentPoint()), z});
        fingerId = -1;
    } else {
        target = CurrentPoint();
    }
    drawPositions.push_back(glm::vec2(leftStart));
    Raise(OnGeometryCancel);
    dragStarted = false;
    return false;
}

void TraceInput::SetDot() {
    glm::vec3 target = BrushPosition();
    // Taken before the step, which may move the indices on to another piece.
    const glm::vec3 dot = CurrentPoint();
    const glm::vec3 at(clickPosition, 0);
    if (!IsAllFiguresFinished() && MoveDirection == Move::Forward)
        TryMoveForward(at, target);
    else if (MoveDirection == Move::Backward)
        TryMoveBack(at, target);
    else
        return;
    // Only the dot is stamped: where the brush goes next (the next piece's start) is not part of the trace.
    drawPositions = {glm::vec2(dot), glm::vec2(dot)};
    PlaceBrush(target);
    OnProgress(GetProgress());
    if (TracePainter) TracePainter->AddToRenderQueue(std::move(drawPositions));
    drawPositions.clear();
    // Ends the drag at once, so further movement of the same finger does not pull the brush.
    OnUp();
}

void TraceInput::OnUp() {
    // finished refers to the whole figure, so lifting the finger partway raises a cancel. The
    // indices are kept, and the next grab goes on from the same point.
    if (!finished) Raise(OnGeometryCancel);
    dragStarted = false;
    dragOffset = glm::vec2(0);
}

}  // namespace Arclet

#pragma once
// The input matcher of a traced figure: the child grabs the brush and drags it along the figure's baked points.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "tracing/GeometryContainer.h"
#include "tracing/TraceBrushMover.h"
#include "tracing/TracePainter.h"

namespace engine {
class Camera;
}

namespace Arclet {

/// Moves the brush point by point only as far as the finger has really gone along the current piece, keeps the
/// trace position, reports the start, cancel and end of each piece, the end of the figure and the progress, and
/// hands the brush's path to the painter to reveal. Runs forward, or backward towards the figure's first point.
class TraceInput : public engine::Component {
public:
    enum class Move { Forward = 0, Backward = 1 };
    using Handler = std::function<void()>;
    using GeometryHandler = std::function<void(Geometry*)>;
    using ProgressHandler = std::function<void(float)>;

    /// A multicast callback: subscribe returns an id to unsubscribe with.
    template <class F>
    class Callbacks {
    public:
        int Subscribe(F f) {
            list_.push_back({next_, std::move(f)});
            return next_++;
        }
        void Unsubscribe(int id) {
            std::erase_if(list_, [id](const auto& e) { return e.first == id; });
        }
        size_t Count() const { return list_.size(); }
        template <class... A>
        void operator()(A... args) const {
            auto copy = list_;
            for (auto& e : copy) e.second(args...);
        }

    private:
        std::vector<std::pair<int, F>> list_;
        int next_ = 1;
    };

    static void Describe(engine::Type<TraceInput>& type);

    static constexpr float Eps = 1e-5f;
    static constexpr int MaxIterationsCount = 256;

    void SetProgress(int geometry, int point);
    void SetBrushPosition();
    float GetProgress();
    void InitRanges();

    const std::vector<GeometryData>& Segments() const;
    const std::vector<glm::vec3>& Points() const;
    Geometry* CurrentGeometry() const;
    glm::vec3 CurrentPoint() const;
    glm::vec3 PreviousPoint() const;
    glm::vec3 NextPoint() const;
    int LastGeometryIndex() const { return int(Segments().size()) - 1; }
    int LastPointIndex() const { return int(Points().size()) - 1; }
    bool IsFigureFinished() const { return pointIndex >= LastPointIndex(); }
    bool IsAllFiguresFinished() const { return IsFigureFinished() && geometryIndex + 1 >= int(Segments().size()); }
    int GeometryIndex() const { return geometryIndex; }
    int PointIndex() const { return pointIndex; }
    bool Finished() const { return finished; }
    bool DragStarted() const { return dragStarted; }
    const std::vector<GeometryRange>& Ranges() const { return geometryRanges; }

    engine::Handle<engine::Camera> Camera;
    engine::Handle<Arclet::TracePainter> TracePainter;
    engine::Handle<Arclet::GeometryContainer> GeometryContainer;
    engine::Handle<TraceBrushMoverBase> BrushMover;
    Move MoveDirection = Move::Forward;
    float ConnectRadius = 0.1f;
    float BreakRange = -1;
    bool UpdateOnDown = false;
    bool rotateBrush = true;
    bool isWebgl = false;

    Callbacks<Handler> OnBrake;
    Callbacks<GeometryHandler> OnGeometryStart, OnGeometryFinish, OnGeometryCancel, OnAllGeometryFinish;
    Callbacks<ProgressHandler> OnProgress;

protected:
    void Start() override;
    void Update() override;

private:
    float Angle() const;
    void UpdateAngle();
    void UpdateBrushMoverAngle();
    glm::vec2 ToTraceSpace(glm::vec2 screen) const;
    glm::vec3 BrushPosition() const;
    void PlaceBrush(glm::vec3 target);
    void OnDown();
    void OnDownProcess(glm::vec2 click);
    void OnPress();
    void OnUp();
    bool CheckTracePath(glm::vec3 position, glm::vec3& target);
    bool TryMoveForward(glm::vec3 position, glm::vec3& target);
    bool TryMoveBack(glm::vec3 position, glm::vec3& target);
    void SetDot();
    void Raise(const Callbacks<GeometryHandler>& event) const { event(CurrentGeometry()); }

    std::vector<glm::vec2> drawPositions;
    glm::vec2 clickPosition{0};
    glm::vec2 dragOffset{0};
    Move previousMoveForward = Move::Forward;
    std::vector<GeometryRange> geometryRanges;
    bool rangesInited = false, finished = false, dragStarted = false;
    int geometryIndex = 0, pointIndex = 0;
    int fingerId = -1;
};

}  // namespace Arclet

GILVO_ENUM_NAMES(Arclet::TraceInput::Move, "Forward", "Backward")

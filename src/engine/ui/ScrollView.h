#pragma once
// A viewport that scrolls its content by dragging, with inertia and elastic edges, and masks what lies outside.

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/ui/UIRect.h"

namespace engine {

/// How the content meets the view's edges: it may be pulled past them and springs back, or it stops at them.
enum class ScrollMovement { Elastic, Clamped };

class ScrollView : public Component, public DragHandler {
public:
    static void Describe(Type<ScrollView>& type) {
        type.Field("content", &ScrollView::content)
            .Field("horizontal", &ScrollView::horizontal)
            .Field("vertical", &ScrollView::vertical)
            .Field("inertia", &ScrollView::inertia)
            .Field("movementType", &ScrollView::movementType)
            .Field("decelerationRate", &ScrollView::decelerationRate)
            .Field("elasticity", &ScrollView::elasticity)
            .Field("onValueChanged", &ScrollView::onValueChanged)
            .Operation("SetNormalizedPosition", &ScrollView::SetNormalizedPosition);
    }

    /// 0 at the left and bottom, 1 at the right and top; an axis whose content fits reads 0.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    glm::vec2 Velocity() const { return velocity_; }
    /// How far the content lies past its edges; zero when it is within them.
    glm::vec2 Overshoot() const;

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;

    Handle<UIRect> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float decelerationRate = 0.135f;  // the share of speed left after a second
    float elasticity = 0.1f;          // seconds to spring back from past an edge
    EventList<glm::vec2> onValueChanged;

protected:
    void Update() override;

private:
    /// Moves the content by a canvas-pixel offset and lays it out at once.
    void MoveContent(glm::vec2 by);
    glm::vec2 OvershootAfter(glm::vec2 by) const;
    glm::vec2 Axes() const { return {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f}; }
    void ReportIfChanged();

    bool dragging_ = false;
    glm::vec2 pressPointer_{0};
    glm::vec2 pressContent_{0};
    glm::vec2 lastContent_{0};
    glm::vec2 velocity_{0};
    glm::vec2 springVelocity_{0};
    glm::vec2 reported_{-1};
};

}  // namespace engine

GILVO_ENUM_NAMES(engine::ScrollMovement, "Elastic", "Clamped");

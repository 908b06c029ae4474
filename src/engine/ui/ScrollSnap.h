#pragma once
// Makes a scroll view come to rest with one of its items centred.

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace engine {

class ScrollView;
class UIRect;

/// Sits beside a ScrollView. When the finger lets go it picks the item (an active child of the content) nearest the
/// view's middle, or the next one along after a flick, and glides there; `onItemChanged` tells the new item's index.
/// Items at the ends come as close to the middle as the content's edges allow.
class ScrollSnap : public Component, public DragHandler {
public:
    static void Describe(Type<ScrollSnap>& type) {
        type.Field("smoothTime", &ScrollSnap::smoothTime)
            .Field("flickSpeed", &ScrollSnap::flickSpeed)
            .Field("onItemChanged", &ScrollSnap::onItemChanged)
            .Operation("SnapTo", &ScrollSnap::SnapTo)
            .Operation("Next", &ScrollSnap::Next)
            .Operation("Previous", &ScrollSnap::Previous);
    }

    void SnapTo(int index);
    void Next() { SnapTo(Target() + 1); }
    void Previous() { SnapTo(Target() - 1); }
    /// The item it rests on or is gliding to.
    int Target() const { return target_; }
    bool Settling() const { return settling_; }
    /// The item whose middle is nearest the view's middle now.
    int Nearest() const;

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent&) override {}
    void OnEndDrag(PointerEvent& e) override;

    float smoothTime = 0.15f;  // seconds to close most of the distance
    float flickSpeed = 500;    // canvas pixels a second past which a release moves on by one item
    EventList<int> onItemChanged;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<UIRect*> Items() const;
    int Axis() const;
    /// The normalised scroll position that centres an item, clamped to the content's edges.
    float PositionFor(int index) const;

    int target_ = 0;
    int reported_ = -1;
    bool settling_ = false;
};

}  // namespace engine

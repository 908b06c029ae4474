/*
 * Steers a scroll view by its normalised position until the chosen item is centred. Releasing a
 * drag or calling SnapTo sets target_ and settling_; Update then glides a little each frame, and
 * raises the event once it arrives. A new drag clears settling_, which leaves the position to the
 * finger. Items and sizes are read afresh on each call, so the goal follows layout changes during
 * a glide.
 */
#include "engine/ui/ScrollSnap.h"

#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIRect.h"

namespace engine {
namespace {
constexpr float kRestPixels = 0.5f;  // close enough to call it there
}

// 0 is x and 1 is y; a view that scrolls both ways snaps along x only.
int ScrollSnap::Axis() const {
    const ScrollView* view = GetObject().GetComponent<ScrollView>();
    return view && view->horizontal ? 0 : 1;
}

// Item indices count only active children with a rect, so switching a child on or off shifts those
// after it.
std::vector<UIRect*> ScrollSnap::Items() const {
    std::vector<UIRect*> out;
    const ScrollView* view = GetObject().GetComponent<ScrollView>();
    const UIRect* content = view ? view->content.TryGet() : nullptr;
    if (!content) return out;
    for (Object* child : content->GetTransform().ChildObjects())
        if (child->ActiveSelf())
            if (auto* rect = child->GetComponent<UIRect>()) out.push_back(rect);
    return out;
}

int ScrollSnap::Nearest() const {
    const UIRect* view = GetObject().GetComponent<UIRect>();
    const auto items = Items();
    if (!view || items.empty()) return 0;
    const int axis = Axis();
    const float middle = view->Rect().Center()[axis];
    // The strict comparison below keeps the earlier item on a tie.
    int best = 0;
    for (int i = 1; i < int(items.size()); ++i)
        if (std::abs(items[size_t(i)]->Rect().Center()[axis] - middle) <
            std::abs(items[size_t(best)]->Rect().Center()[axis] - middle))
            best = i;
    return best;
}

// The index is used as it stands, so it must lie within the item list; SnapTo clamps it when
// setting the target.
float ScrollSnap::PositionFor(int index) const {
    const ScrollView* scroll = GetObject().GetComponent<ScrollView>();
    const UIRect* view = GetObject().GetComponent<UIRect>();
    const UIRect* content = scroll ? scroll->content.TryGet() : nullptr;
    const auto items = Items();
    if (!view || !content || items.empty()) return 0;
    const int axis = Axis();
    const float room = content->Rect().size[axis] - view->Rect().size[axis];
    const float now = scroll->NormalizedPosition()[axis];
    if (room <= 0) return now;
    // Moving the content by `by` centres the item; the normalised position falls by by / room.
    const float by = view->Rect().Center()[axis] - items[size_t(index)]->Rect().Center()[axis];
    // With 1000 of room, the view's middle at 200 and the item's at 450, `by` is -250, so a
    // position of 0.1 becomes 0.35.
    return glm::clamp(now - by / room, 0.f, 1.f);
}

void ScrollSnap::Start() {
    target_ = Nearest();
    // Counts the starting item as already reported, so settling on it raises no event.
    reported_ = target_;
}

void ScrollSnap::SnapTo(int index) {
    const int count = int(Items().size());
    if (count == 0) return;
    // Next on the last item and Previous on the first therefore stay where they are.
    target_ = glm::clamp(index, 0, count - 1);
    settling_ = true;
}

void ScrollSnap::OnBeginDrag(PointerEvent&) { settling_ = false; }

void ScrollSnap::OnEndDrag(PointerEvent&) {
    const ScrollView* scroll = GetObject().GetComponent<ScrollView>();
    int next = Nearest();
    if (scroll) {
        // Content moving towards lower coordinates brings later items into view along x, earlier ones along y
        // (items run top to bottom).
        const float speed = scroll->Velocity()[Axis()];
        const int later = Axis() == 0 ? (speed < 0 ? 1 : -1) : (speed > 0 ? 1 : -1);
        // The extra step applies only while the old target is still nearest: at target 2, a
        // release at -800 along x goes to 3. If the drag itself has reached another item, that one
        // is taken.
        if (std::abs(speed) > flickSpeed && next == target_) next += later;
    }
    SnapTo(next);
}

void ScrollSnap::Update() {
    if (!settling_) return;
    auto* scroll = GetObject().GetComponent<ScrollView>();
    const UIRect* view = GetObject().GetComponent<UIRect>();
    const UIRect* content = scroll ? scroll->content.TryGet() : nullptr;
    if (!scroll || !view || !content) return;
    const int axis = Axis();
    const float room = std::max(0.f, content->Rect().size[axis] - view->Rect().size[axis]);
    const float dt = World::Current().Time().unscaledDeltaTime;
    glm::vec2 position = scroll->NormalizedPosition();
    const float goal = PositionFor(target_);
    // Exponential approach: the same glide whatever the frame rate; setting the position also stops inertia.
    const float k = smoothTime > 0 ? 1 - std::exp(-dt / smoothTime) : 1.f;
    // After one smoothTime, about 63% of the distance is closed.
    position[axis] += (goal - position[axis]) * k;
    // Multiplying by room turns the normalised distance into pixels. With no room the product is
    // 0, so it settles at once.
    if (std::abs(goal - position[axis]) * room < kRestPixels) {
        position[axis] = goal;
        settling_ = false;
    }
    scroll->SetNormalizedPosition(position);
    // Raised after the final position is set, and only for a changed item: gliding back to the
    // same one stays silent, and a target replaced midway is not reported.
    if (!settling_ && reported_ != target_) {
        reported_ = target_;
        onItemChanged.Raise(target_);
    }
}

}  // namespace engine

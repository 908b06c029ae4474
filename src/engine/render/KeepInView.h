#pragma once
// A backdrop prop beside the play keeps whole on a narrower screen: it shrinks about its inner edge until its outer
// edge is inside the main camera's view, and is drawn at its full size wherever there is room for that.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace engine {

/// The object stands at the prop's inner edge (its sprite's pivot there) and the prop reaches `width` world units
/// outwards from it, towards the side of the view the object is on.
class KeepInView : public Component {
public:
    static void Describe(Type<KeepInView>& type);

    float width = 1;
    /// Kept clear between the prop's outer edge and the view's edge.
    float margin = 0.1f;
    /// Never drawn smaller than this, however narrow the view.
    float minScale = 0.4f;

    /// The scale that fits the prop in a view `halfWidth` wide either side of its middle at `centerX`.
    float Fit(float halfWidth, float centerX) const;
    /// Rescales to the main camera's view now.
    void Refit();

protected:
    void Start() override { Refit(); }
    /// A window that changes its shape refits the prop.
    void LateUpdate() override;

private:
    float aspect_ = 0;
};

}  // namespace engine

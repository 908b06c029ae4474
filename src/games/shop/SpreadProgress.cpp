#include "games/shop/SpreadProgress.h"

#include <algorithm>

#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Tobrel {

void SpreadProgress::Fill(const engine::Object* parent) {
    colliders.clear();
    if (parent)
        for (engine::Object* child : parent->GetTransform().ChildObjects())
            colliders.emplace_back(child->GetComponent<engine::physics2d::Collider2D>());
    count = float(colliders.size());
}

float SpreadProgress::Share() const { return count > 0 ? 1 - float(colliders.size()) / count : 0; }

void SpreadProgress::ShowOn(engine::Animator* bar, const std::string& state) const {
    if (bar) bar->Play(state, 0, Share());
}

bool SpreadProgress::TakeAt(glm::vec2 point) {
    engine::physics2d::Collider2D* found = engine::physics2d::Physics2D::OverlapPoint(point);
    if (!found) return false;
    auto it = std::find_if(colliders.begin(), colliders.end(), [&](const auto& c) { return c.TryGet() == found; });
    if (it == colliders.end()) return false;
    colliders.erase(it);
    // Gone from the point tests at once, not only when its object goes at the end of the frame, so that what else
    // tests this point in the same frame (the cheese stamping) finds the surface under it.
    found->SetEnabled(false);
    found->Destroy(found->GetObject());
    return true;
}

}  // namespace Tobrel

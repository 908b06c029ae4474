/*
 * Replaces a fruit with its halves when the cutting blade enters it, and gives a body its starting
 * spin and velocity.
 */
#include "BexaBase/GameTemplates/FruitSlicing/FNFruit.h"

#include <cmath>

#include "BexaBase/GameTemplates/FruitSlicing/FNBlade.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::FruitSlicing {

void FNFruit::OnTriggerEnter2D(engine::physics2d::Collider2D& other) {
    const auto blade = FNBlade::Instance();
    // A fruit in a scene without a blade, or whose blade has gone, is never cut.
    if (sliced_ || !blade || !blade->IsCutting || blade->bladeCollider.TryGet() != &other) return;
    // Keeps a further trigger call from cutting the same fruit twice.
    sliced_ = true;
    const glm::vec3 at = GetTransform().Position();
    glm::vec2 towards = glm::vec2(blade->GetTransform().Position() - at);
    // With the blade exactly on the fruit's centre there is no direction to normalise, and the
    // angle comes out as 0. A blade straight above gives 90 degrees.
    if (towards != glm::vec2(0)) towards = glm::normalize(towards);
    const float degrees = glm::degrees(std::atan2(towards.y, towards.x));
    if (fruitSlicedTemplate) {
        // Placed beside the fruit and not under it, since the fruit is destroyed below.
        engine::Object& halves = Instantiate(*fruitSlicedTemplate, GetTransform().Parent());
        halves.GetTransform().SetPosition(at);
        halves.GetTransform().SetEuler({0, 0, degrees});
        Destroy(halves, kHalvesSeconds);
    }
    Destroy(GetObject());
    blade->Sliced();
}

void AngularVelocity2DSetter::Start() {
    // A body set beforehand is kept; otherwise the object's own is used.
    if (!rb)
        rb = engine::Handle<engine::physics2d::Rigidbody2D>(GetObject().GetComponent<engine::physics2d::Rigidbody2D>());
    if (!rb) return;
    rb->SetAngularVelocity(angularVelocity);
    rb->SetVelocity(velocity);
}

}  // namespace BexaBase::GameTemplates::FruitSlicing

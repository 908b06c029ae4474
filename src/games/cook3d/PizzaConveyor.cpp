/*
 * Feeds the conveyor and clears it: a routine copies a random template at a fixed interval, and
 * the moving component shifts its object every frame until it passes the end and is destroyed.
 */
#include "games/cook3d/PizzaConveyor.h"

#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Cook3D {

void PizzaSpawnerOnConveyor::SpawnPizza() {
    if (pizza.empty()) return;
    const auto& chosen = pizza[size_t(engine::Random::Instance().Range(0, int(pizza.size())))];
    if (!chosen) return;
    engine::Object& copy = Instantiate(*chosen);
    // The copy is given the template's world pose explicitly, so the template marks the starting
    // point.
    copy.GetTransform().SetPosition(chosen->GetTransform().Position());
    copy.GetTransform().SetRotation(chosen->GetTransform().Rotation());
}

engine::Routine PizzaSpawnerOnConveyor::Run() {
    for (;;) {
        SpawnPizza();
        co_await engine::Seconds(kSpawnSeconds);
    }
}

void PizzaCutPieces::Update() {
    auto& t = GetTransform();
    glm::vec3 p = t.Position();
    p.x += speed * Time().deltaTime;
    t.SetPosition(p);
    // From x = 0 at speed 7 the end at 60 is reached after about 8.6 s.
    if (p.x >= kEndX) Destroy(GetObject());
}

}  // namespace Cook3D

#pragma once
// The balloon game: a tap in the play area blows up a balloon at the finger, which rises and pops by itself.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace MiniGames {

/// Free play with no end of its own: a press inside the play area (on the edge collider's outline or inside the box
/// collider's bounds) blows up a balloon there unless one floats nearer than `minSpawnDistance`; a press on a
/// balloon pops the oldest one under the finger. With `maxBalloons` out, a press pops a random one a moment later.
/// A balloon rises at a steady speed and pops by itself after `maxLifetime` seconds.
class BlownBalloonManager : public engine::Component {
public:
    static void Describe(engine::Type<BlownBalloonManager>& type);

    static constexpr glm::vec3 kFullScale{0.6f, 0.6f, 1};
    static constexpr float kRandomPopMin = 0.5f, kRandomPopMax = 1.5f;
    static constexpr float kEffectSeconds = 3;

    /// What a press at a world point does: pops the oldest balloon there, else blows one up in the play area.
    void PressAt(glm::vec3 point);
    /// Blows up a balloon at the point unless a live one is nearer than `minSpawnDistance`.
    void Create(glm::vec3 point);
    /// Pops the balloon if it is still there: its effect and sound, then it goes.
    void Pop(engine::Handle<engine::Object> balloon);
    bool InPlayArea(glm::vec3 point) const;

    const std::vector<engine::Handle<engine::Object>>& Balloons() const { return balloons; }

    std::vector<engine::Handle<engine::Object>> balloonTemplates;
    engine::Handle<engine::Object> balloonSpawnEffect;
    engine::Handle<engine::Object> balloonPopEffect;
    int maxBalloons = 10;
    float balloonRiseSpeed = 2;
    float maxLifetime = 5;
    float minSpawnDistance = 1;
    float scaleDuration = 1;
    engine::Handle<engine::physics2d::EdgeCollider2D> edgeCollider;
    engine::Handle<engine::physics2d::BoxCollider2D> boxCollider;
    std::shared_ptr<const engine::AudioClip> balloonSpawnSound;
    std::shared_ptr<const engine::AudioClip> balloonPopSound;
    engine::Handle<engine::AudioSource> audioSource;
    std::vector<engine::Handle<engine::Object>> balloons;

    /// Raised when a balloon is blown up, and when a press pops one (not when one pops by itself).
    engine::EventList<> onBalloonBlown, onBalloonTapped;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Grow(engine::Handle<engine::Object> balloon);
    engine::Routine PopAfter(engine::Handle<engine::Object> balloon, double seconds);
    engine::Routine PopRandomBalloon();
    void Effect(const engine::Handle<engine::Object>& effect, glm::vec3 at);
};

}  // namespace MiniGames

#pragma once
// Popping: objects drift about the screen, and each one burst fills a star of the row.

#include <vector>

#include <glm/glm.hpp>

#include "BexaBase/Core/MiniGame.h"
#include "BexaBase/Core/StarProgressPanel.h"
#include "engine/data/Type.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Popping {

/// Sets every drifter off at a random speed in `minMaxSpeed` (x the least, y the most, units a second) in a random
/// direction, and has the star row target one star for each. The game's end is the row's target event.
class PopMovingObjectsHandler : public MiniGame {
public:
    static void Describe(engine::Type<PopMovingObjectsHandler>& type);

    /// One star of progress.
    void OnTap();
    /// A random unit direction: a point in the unit disc made unit length, none when it falls on the centre.
    static glm::vec2 RandomDirection();
    /// A random speed between the two ends of `minMaxSpeed`.
    float RandomSpeed() const;

    std::vector<engine::Handle<engine::Transform>> movingObjects;
    glm::vec2 minMaxSpeed{1, 2};
    engine::Handle<StarProgressPanel> starProgressPanel;

protected:
    void Start() override;
};

}  // namespace BexaBase::GameTemplates::Popping

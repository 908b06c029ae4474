#pragma once
// Mirrors its object along the chosen axes, from the scale it had when first enabled or from where it is now.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace BexaCore3d::Utils {

class FlipObject : public engine::Component {
public:
    static void Describe(engine::Type<FlipObject>& type);

    /// The first scale with the chosen axes turned over.
    void Flip();
    void RestoreOriginal();
    /// Turns the chosen axes of the present scale over, so two calls bring it back.
    void FlipAgain();

    bool _x = false, _y = false, _z = false;

protected:
    void OnEnable() override;

private:
    glm::vec3 Signs() const { return {_x ? -1 : 1, _y ? -1 : 1, _z ? -1 : 1}; }
    bool _enabledOnce = false;
    glm::vec3 _initialScale{1};
};

}  // namespace BexaCore3d::Utils

#pragma once
// The scrubbing brush: carried over the dirty object it stands on the surface under the finger, and let go it turns
// back and goes home. It cleans nothing by itself; only the hose's water does.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaCore3d {
class DragDropHandler;
}

namespace WashingGame {

class InputHandler;

class Scrubber : public engine::Component {
public:
    static void Describe(engine::Type<Scrubber>& type);
    /// The brush model's angles as it rests.
    static constexpr glm::vec3 kRestAngles{-180, 0, 0};
    static constexpr float kReturnSeconds = 0.5f;

    void Show();
    void Hide();

    engine::Handle<engine::Object> _scrubberTouchLayer;
    engine::Handle<engine::Transform> _scrubberModel;

protected:
    void Awake() override;

private:
    void Press();
    void Drag();
    void Release();
    void SetTurning(bool allowed);

    glm::vec3 _startPosition{0};
    engine::Handle<InputHandler> _inputHandler;
    engine::Handle<BexaCore3d::DragDropHandler> _dragDropHandler;
};

}  // namespace WashingGame

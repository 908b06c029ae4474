#pragma once
// The hose: held over the dirty object it sprays, and every mud patch the jet reaches shrinks away; let go, it goes
// home, and once all is clean it flies off and the washing is done.

#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace BexaCore3d {
class DragDropHandler;
}

namespace WashingGame {

class InputHandler;

class Pipe : public engine::Component {
public:
    static void Describe(engine::Type<Pipe>& type);
    /// A patch this small (its local scale's x) counts as washed off.
    static constexpr float kCleanScale = 0.1f;
    /// Seconds of each leg home and out.
    static constexpr float kReturnSeconds = 0.5f;

    void Show();
    void Hide();
    bool Held() const { return _isActive; }
    bool Complete() const { return _gameComplete; }

    engine::Handle<engine::Object> _pipeTouchLayer;
    engine::Handle<engine::ParticleSystem> _waterParticleSystem;
    std::vector<engine::Handle<engine::physics3d::Collider>> _mudColliders;
    engine::Handle<engine::physics3d::Collider> _pipeHitBox;
    float _timeRequiredToClean = 1;
    glm::vec3 _pipeOutPosition{0};
    engine::EventList<> OnGameComplete;

protected:
    void Awake() override;
    void Update() override;

private:
    void Press();
    void Release();
    void Home();
    void SetTurning(bool allowed);

    bool _isActive = false;
    bool _gameComplete = false;
    glm::vec3 _startPosition{0};
    engine::Handle<InputHandler> _inputHandler;
    engine::Handle<BexaCore3d::DragDropHandler> _dragDropHandler;
    std::vector<glm::vec3> _initialScales;
};

}  // namespace WashingGame

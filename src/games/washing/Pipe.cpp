/*
 * Runs the hose on two flags, _isActive and _gameComplete. Press starts the water; while the hose
 * is held, Update shrinks the patches its hit box touches and sets _gameComplete once none is
 * left. Release flies the hose back, and Home then either allows the next drag or sends the hose
 * out and raises OnGameComplete. The end is thus found while spraying but announced only after the
 * hose has been let go.
 */
#include "games/washing/Pipe.h"

#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "games/interact3d/DragDropHandler.h"
#include "games/washing/InputHandler.h"

namespace WashingGame {

namespace {
/// Shrinks a patch's scale towards zero by `share` of its first scale, and no further: a long frame would otherwise
/// carry it past zero and show it again mirrored.
glm::vec3 Shrunk(glm::vec3 scale, glm::vec3 initial, float share) {
    // The step is a share of the first scale, so the shrinking is even: from 2 with a share of
    // 0.25, the scale goes 2, 1.5, 1, 0.5, 0.
    glm::vec3 next = scale - initial * share;
    for (int axis = 0; axis < 3; ++axis)
        if (next[axis] * initial[axis] <= 0) next[axis] = 0;  // reached nothing, or would have gone past it
    return next;
}
}  // namespace

void Pipe::Describe(engine::Type<Pipe>& type) {
    type.Field("_pipeTouchLayer", &Pipe::_pipeTouchLayer)
        .Field("_waterParticleSystem", &Pipe::_waterParticleSystem)
        .Field("_mudColliders", &Pipe::_mudColliders)
        .Field("_pipeHitBox", &Pipe::_pipeHitBox)
        .Field("_timeRequiredToClean", &Pipe::_timeRequiredToClean)
        .Field("_pipeOutPosition", &Pipe::_pipeOutPosition)
        .Field("OnGameComplete", &Pipe::OnGameComplete)
        .Operation("Show", &Pipe::Show)
        .Operation("Hide", &Pipe::Hide);
}

void Pipe::Awake() {
    _startPosition = GetTransform().Position();
    _inputHandler = FindComponent<InputHandler>();
    _dragDropHandler = GetObject().GetComponent<BexaCore3d::DragDropHandler>();
    if (_dragDropHandler) {
        _dragDropHandler->PointerDownEvent.AddListener([this] { Press(); });
        _dragDropHandler->IncorrectEvent.AddListener([this] { Release(); });
    }
    // Takes one entry for each mud handle, zero for an empty one, so that Update can use the same
    // index in both lists.
    _initialScales.clear();
    for (const auto& mud : _mudColliders)
        _initialScales.push_back(mud ? mud->GetTransform().LocalScale() : glm::vec3(0));
}

void Pipe::Show() {
    GetObject().SetActive(true);
    if (_pipeTouchLayer) _pipeTouchLayer->SetActive(true);
}

void Pipe::Hide() {
    GetObject().SetActive(false);
    if (_pipeTouchLayer) _pipeTouchLayer->SetActive(false);
}

void Pipe::SetTurning(bool allowed) {
    if (_inputHandler) _inputHandler->RotateObject = allowed;
}

void Pipe::Press() {
    _isActive = true;
    SetTurning(false);
    if (_waterParticleSystem) _waterParticleSystem->Play();
}

void Pipe::Release() {
    _isActive = false;
    SetTurning(true);
    // Stays off until Home, or a new drag and the tween would both move the hose.
    if (_dragDropHandler) _dragDropHandler->IsDraggable = false;
    if (_waterParticleSystem) _waterParticleSystem->Stop();
    tween::Move(&GetTransform(), _startPosition, kReturnSeconds).OnComplete([this] { Home(); });
}

void Pipe::Home() {
    if (!_gameComplete) {
        if (_dragDropHandler) _dragDropHandler->IsDraggable = true;
        return;
    }
    tween::Move(&GetTransform(), _pipeOutPosition, kReturnSeconds).Ease(tween::OutBack).OnComplete([this] {
        // Listeners run before Hide, while the hose is still active.
        OnGameComplete.Raise();
        Hide();
    });
}

void Pipe::Update() {
    if (!_isActive || _gameComplete) return;
    bool allClean = true;
    for (size_t i = 0; i < _mudColliders.size(); ++i) {
        engine::physics3d::Collider* mud = _mudColliders[i].TryGet();
        // An empty handle counts as clean and does not hold up the end.
        if (!mud) continue;
        engine::Transform& patch = mud->GetTransform();
        // Judged before this frame's shrinking, so the end is noticed on a later held frame than
        // the one that made the last patch small enough. With a first x of 1 and one second to
        // clean, that takes about 0.9 seconds of water.
        if (patch.LocalScale().x <= kCleanScale) continue;
        allClean = false;
        if (_pipeHitBox && engine::physics3d::Physics3D::ComputePenetration(*_pipeHitBox, *mud))
            patch.SetLocalScale(Shrunk(patch.LocalScale(), _initialScales[i], Time().deltaTime / _timeRequiredToClean));
    }
    if (allClean) _gameComplete = true;
}

}  // namespace WashingGame

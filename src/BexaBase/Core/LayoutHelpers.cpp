/*
 * Layout behaviour that runs on component lifecycle calls. The shufflers permute world positions
 * among transforms, the canvas component refreshes its camera on scene loads, and the aspect check
 * runs once, in Awake.
 */
#include "BexaBase/Core/LayoutHelpers.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "utilities/CustomExtensions.h"
#include "utilities/TransformExtension.h"

namespace {
void ShufflePositions(const std::vector<engine::Transform*>& list) {
    std::vector<glm::vec3> positions;
    positions.reserve(list.size());
    // All positions are read before the first is written; writing during the read would lose some
    // and duplicate others.
    for (auto* t : list) positions.push_back(t->Position());
    utilities::CustomExtensions::Shuffle(positions);
    for (size_t i = 0; i < list.size(); ++i) list[i]->SetPosition(positions[i]);
}
}  // namespace

void PositionShuffler::Awake() {
    for (auto& t : transforms)
        if (t) _transforms.push_back(t);
    if (shuffleAtCreation) Shuffle();
}

void PositionShuffler::Shuffle() {
    std::vector<engine::Transform*> live;
    // Transforms destroyed since Awake drop out here, so the survivors trade places only among
    // themselves.
    for (auto& t : _transforms)
        if (t) live.push_back(t.TryGet());
    ShufflePositions(live);
}

void ChildrenPositionShuffler::Shuffle() {
    ShufflePositions(utilities::TransformExtension::GetChildren(GetTransform(), true));
}

void CanvasCameraSetter::UpdateCamera() { worldCamera = engine::Handle<engine::Component>(engine::Camera::Main()); }

void CanvasCameraSetter::OnEnable() {
    // The callback holds a handle, not `this`, so it can tell when the component is gone before
    // touching it.
    engine::Handle<CanvasCameraSetter> self(this);
    listener_ = engine::World::Current().OnSceneLoaded([self](engine::Scene&) {
        if (self && self->IsActiveAndEnabled()) self->UpdateCamera();
    });
}

void CanvasCameraSetter::OnDisable() {
    // At shutdown the world may disappear first; -1 means no listener is registered.
    if (listener_ >= 0 && engine::World::Exists()) engine::World::Current().RemoveSceneListener(listener_);
    listener_ = -1;
}

void DisableByScreenAspectRatio::Awake() {
    if (engine::Camera::Main() && engine::Screen::Aspect() <= minScreenRatioToDisable) GetObject().SetActive(false);
}

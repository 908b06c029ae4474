/*
 * Permutes world positions within a group of transforms, either a list filtered in Awake or the
 * current children. Only positions move: rotation, scale and parent are left as they were.
 */
#include "BexaBase/Core/PositionShuffler.h"

#include "utilities/CustomExtensions.h"
#include "utilities/TransformExtension.h"

namespace {
void ShufflePositions(const std::vector<engine::Transform*>& list) {
    std::vector<glm::vec3> positions;
    positions.reserve(list.size());
    for (auto* t : list) positions.push_back(t->Position());
    // A random order may leave some transforms, or a lone one always, where they were.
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
    for (auto& t : _transforms)
        if (t) live.push_back(t.TryGet());
    ShufflePositions(live);
}

void ChildrenPositionShuffler::Shuffle() {
    ShufflePositions(utilities::TransformExtension::GetChildren(GetTransform(), true));
}

/*
 * Sets up a play of the hole game: Awake puts the strong gravity in force, and Init copies the
 * props into the level, records them there and then starts it.
 */
#include "games/hole/HoleGameManager.h"

#include <stdexcept>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/hole/LevelBehavior.h"
#include "games/hole/PropBehavior.h"

namespace HoleGame {

void HoleGameManager::Describe(engine::Type<HoleGameManager>& type) {
    type.Field("_joystick", &HoleGameManager::_joystick)
        .Field("_levelBehavior", &HoleGameManager::_levelBehavior)
        .Field("_propSpawnData", &HoleGameManager::_propSpawnData)
        .Operation("Init", &HoleGameManager::Init)
        .Operation("ChangePropTag", &HoleGameManager::ChangePropTag);
}

// The usual gravity comes back as the manager goes, with its scene.
HoleGameManager::~HoleGameManager() = default;

void HoleGameManager::Awake() { gravity_.emplace(kGravity); }

void HoleGameManager::Init() {
    Gulpfield3D::LevelBehavior& level = *_levelBehavior;
    for (const PropSpawnData& data : _propSpawnData)
        for (const auto& location : data.Locations) {
            // Every Prop and location handle must be set, as they are used here without a test.
            const glm::vec3 at = location->Position();
            const glm::quat turn = location->Rotation();
            engine::Object& copy = Instantiate(*data.Prop, &level.GetTransform());
            // Placed after parenting and in world space, so the level's own transform does not
            // shift the copy.
            copy.GetTransform().SetPosition(at);
            copy.GetTransform().SetRotation(turn);
            copy.SetActive(true);  // a prop kept hidden in the scene to be copied wakes up in its copies
            auto* prop = copy.GetComponent<Gulpfield3D::PropBehavior>();
            // Throwing here leaves the level unstarted, with the copies made so far still in it.
            if (!prop) throw std::invalid_argument(data.Prop->Name() + " is not a prop");
            level.props.push_back({engine::Handle<Gulpfield3D::PropBehavior>(*prop), at, turn});
        }
    // Comes last so that the level starts with its list of props filled.
    level.Init();
}

}  // namespace HoleGame

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "games/decoration/PieceLists.h"

/// Plays the scene's current animation and sound, and turns the listed pieces' dragging off and on.
class DraggableHandler : public engine::Component {
public:
    static void Describe(engine::Type<DraggableHandler>& type) {
        type.Field("_draggableOff", &DraggableHandler::_draggableOff)
            .Field("_animator", &DraggableHandler::_animator)
            .Field("_animation", &DraggableHandler::_animation)
            .Field("_sounds", &DraggableHandler::_sounds)
            .Operation("PlayAnimation", &DraggableHandler::PlayAnimation)
            .Operation("DraggableOff", &DraggableHandler::DraggableOff)
            .Operation("DraggableOn", &DraggableHandler::DraggableOn);
    }

    /// Which entry of `_animation` and `_sounds` every handler plays; the same for the whole app.
    static inline int index = 0;

    void PlayAnimation();
    void DraggableOff() { PizzaDecoration::SetDraggables(_draggableOff, false); }
    void DraggableOn() { PizzaDecoration::SetDraggables(_draggableOff, true); }

    std::vector<engine::Handle<engine::Object>> _draggableOff;
    engine::Handle<engine::Animator> _animator;
    std::vector<std::string> _animation;
    std::vector<std::shared_ptr<const engine::AudioClip>> _sounds;
};

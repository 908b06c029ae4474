/*
 * Declares the component and the two fields its button listeners read at each press, so a value
 * changed after Start still takes effect.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

/// Any button below it brings the finishing object out, with a tap.
class GetAllButtonsInChildren : public engine::Component {
public:
    static void Describe(engine::Type<GetAllButtonsInChildren>& type) {
        type.Field("gameComplete", &GetAllButtonsInChildren::gameComplete)
            .Field("tapSound", &GetAllButtonsInChildren::tapSound);
    }

    // May be empty; a press then only plays the sound.
    engine::Handle<engine::Object> gameComplete;
    std::shared_ptr<const engine::AudioClip> tapSound;

protected:
    void Start() override;
};

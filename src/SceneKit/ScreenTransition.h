#pragma once
// The scene-transition effect: a picture grows from the middle until it covers the screen, holds, and shrinks away
// again, so a change behind it (a game put back to its start) is never seen happening.

#include <glm/glm.hpp>
#include <memory>

#include "engine/data/DataAsset.h"
#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace SceneKit {

/// How a screen transition looks and how long each part takes ("type: TransitionSettings").
class TransitionSettings : public engine::DataAsset {
public:
    static void Describe(engine::Type<TransitionSettings>& type) {
        type.Field("sprite", &TransitionSettings::sprite)
            .Field("color", &TransitionSettings::color)
            .Field("coverSeconds", &TransitionSettings::coverSeconds)
            .Field("holdSeconds", &TransitionSettings::holdSeconds)
            .Field("revealSeconds", &TransitionSettings::revealSeconds)
            .Field("turns", &TransitionSettings::turns);
    }

    std::shared_ptr<const engine::Sprite> sprite;
    glm::vec4 color{1};
    float coverSeconds = 0.5f;
    float holdSeconds = 0.3f;
    float revealSeconds = 0.5f;
    float turns = 0.5f;  // how far the picture spins while it covers and reveals
};

/// The running effect, on an overlay object of its own that goes when it ends. One runs at a time.
class ScreenTransition : public engine::Component {
public:
    static void Describe(engine::Type<ScreenTransition>&) {}

    /// Starts the effect after `delay` seconds, for the component asking; false, and nothing done, when one is running
    /// or there are no settings.
    static bool Start(const engine::Component& by, std::shared_ptr<const TransitionSettings> settings, float delay);
    /// True from Start until the picture has shrunk away.
    static bool Running();
    /// True while the picture covers the whole screen.
    static bool Covering();

    /// The picture's side in virtual pixels before it is scaled.
    static constexpr float kPictureSize = 512;
    /// A cover a little past the screen's corners, so no edge peeps through.
    static constexpr float kCoverMargin = 1.15f;
    /// Above every other canvas: the effect hides everything, popups included.
    static constexpr int kSortOrder = 1000;

private:
    engine::Routine Run(std::shared_ptr<const TransitionSettings> settings, float delay);
    engine::Routine Grow(float from, float to, float seconds, float turnFrom, float turnTo);

    inline static engine::Handle<ScreenTransition> running_;
    bool covering_ = false;
};

}  // namespace SceneKit

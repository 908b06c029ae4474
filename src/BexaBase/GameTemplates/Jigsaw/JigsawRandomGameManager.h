#pragma once
// A jigsaw whose pieces slide in from the side and are counted into their slots until every slot is filled.

#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameUtils {
class Draggable;
class Container;
}  // namespace BexaBase::GameUtils

namespace BexaBase::GameTemplates::Jigsaw {

/// On the object that shows the whole picture faintly, with a Counter; the i-th piece below it belongs in the i-th
/// slot, whose outline shows while that piece is held.
class JigsawRandomGameManager : public engine::Component {
public:
    static constexpr float kAsideDelaySeconds = 0.1f;
    static constexpr float kAsideX = 2.25f;
    static constexpr float kSlideSeconds = 0.66f;
    static constexpr float kSlideDelaySeconds = 1;
    static constexpr float kSlideInterval = 0.2f;
    static constexpr float kEndDelaySeconds = 2;

    static void Describe(engine::Type<JigsawRandomGameManager>& type);

    void OnGameInit();
    const std::vector<engine::Handle<GameUtils::Draggable>>& Pieces() const { return pieces_; }
    const std::vector<engine::Handle<GameUtils::Container>>& Slots() const { return slots_; }

protected:
    void Start() override;

private:
    void OnComplete();

    std::vector<engine::Handle<GameUtils::Draggable>> pieces_;
    std::vector<engine::Handle<GameUtils::Container>> slots_;
};

/// The authoring side of the random jigsaw: the regions it cut the picture into and their colours on screen.
class GameInitializer : public engine::Component {
public:
    static void Describe(engine::Type<GameInitializer>& type);

    /// The ten half-transparent colours the regions are shown in while authoring.
    void ResetRegionColors();
    /// A world point over the picture (centred on the origin) as a pixel of its texture.
    glm::ivec2 WorldSpaceToTextureSpace(glm::vec3 world) const;

    bool _useFixedPoints = false;
    int _numOfParts = 4;
    float _pieceSize = 1.75f;
    int _width = 0, _height = 0;
    std::vector<glm::vec4> _regionColors;
    std::vector<glm::vec2> _centerPositions, _minPositions, _maxPositions;
};

}  // namespace BexaBase::GameTemplates::Jigsaw

#pragma once
// A jigsaw of pieces cut in advance: each piece pops in at its waiting place and snaps into its own slot.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Jigsaw {

/// Where a piece waits before it is placed.
struct LocalPositionRotationAndScale {
    static void Describe(engine::Type<LocalPositionRotationAndScale>& type) {
        type.Field("LocalPosition", &LocalPositionRotationAndScale::LocalPosition)
            .Field("LocalRotation", &LocalPositionRotationAndScale::LocalRotation)
            .Field("LocalScale", &LocalPositionRotationAndScale::LocalScale);
    }
    glm::vec3 LocalPosition{0}, LocalRotation{0}, LocalScale{1};
};

/// The split area's children alternate piece, slot, piece, slot...; slot 2k+1 belongs to piece 2k. The game is
/// complete when the last placed piece has settled in its slot.
class JigsawPuzzlePartsManager : public engine::Component {
public:
    static constexpr float kPopSeconds = 0.5f;
    static constexpr float kPopInterval = 0.25f;
    static constexpr float kFinalDelaySeconds = 0.25f;
    static constexpr float kPunchSeconds = 0.5f;

    static void Describe(engine::Type<JigsawPuzzlePartsManager>& type);

    void OnGameInit();
    int Placed() const { return _counter; }
    const std::vector<engine::Handle<engine::Transform>>& Parts() const { return _parts; }

    engine::Handle<engine::SpriteRenderer> _splitArea;
    std::vector<LocalPositionRotationAndScale> _partsData;
    engine::Handle<engine::Transform> _dottedLine, _finalImage;
    Quibbo::Modules::AudioHandler::Clip _partsEnterClip;
    std::shared_ptr<const engine::Sprite> _spriteToSplit, _sprite;
    std::string _savePath;
    engine::EventList<> OnPointerDown, OnPointerUp, OnCorrectPlacement, OnIncorrectPlacement, OnGameOver;

protected:
    void Start() override;

private:
    void OnPlaced();
    void Complete();
    void ShowFinalImage();

    int _counter = 0;
    std::vector<engine::Handle<engine::Transform>> _parts;
};

}  // namespace BexaBase::GameTemplates::Jigsaw

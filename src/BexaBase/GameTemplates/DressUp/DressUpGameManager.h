#pragma once
// Dress a character in four steps: a hat, a top, a bottom and shoes, each brought in on a stand and dragged on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::DressUp {

/// Builds each step from the drag-and-drop kit at run time: an icon on the stand that has slid in, a drop area on
/// the character that takes only that garment. Once the garment is on, the stand slides away and the next one comes.
class DressUpGameManager : public engine::Component {
public:
    using Parts = std::vector<engine::Handle<engine::Object>>;
    using Action = std::function<void()>;

    static void Describe(engine::Type<DressUpGameManager>& type);

    static constexpr float kSlideSeconds = 0.5f;

    /// Begins with the hat.
    void OnGameInit();
    /// One step: the drop area named after the tag under `containerParent`, the icon under `draggableParent`.
    void ShowPart(const std::string& tagToCompare, Parts parts, engine::Handle<engine::Transform> containerParent,
                  engine::Handle<engine::Transform> draggableParent, std::shared_ptr<const engine::Sprite> icon,
                  Action onStart, Action onComplete);

    std::shared_ptr<const engine::Sprite> _hatIcon, _topIcon, _bottomIcon, _shoesIcon;
    Parts _hatParts, _topParts, _bottomParts, _shoesParts;
    engine::Handle<engine::Transform> _hatPosition, _topPosition, _bottomPosition, _shoesPosition;
    float _hatDelay = 0, _topDelay = 0, _bottomDelay = 0, _shoesDelay = 0;
    engine::Handle<engine::ParticleSystem> _particleEffect;
    engine::EventList<> OnHatPlaced, OnTopPlaced, OnBottomPlaced, OnShoesPlaced, OnGameComplete;
    engine::Handle<engine::Transform> _clothStand, _hanger, _shoeRack;
    /// How far a stand waits out of view, along its own axis; a wide screen needs more than a narrow one.
    float _slideDistance = 5;
    /// Played when a finger takes an icon.
    std::shared_ptr<const engine::AudioClip> _pickSound;

protected:
    void Start() override;

private:
    struct Step {
        const char* tag;
        engine::Handle<engine::Transform> stand;
        int child;
        bool vertical;
        std::shared_ptr<const engine::Sprite> icon;
        Parts parts;
        engine::Handle<engine::Transform> position;
        float delay;
        engine::EventList<>* placed;
    };
    std::vector<Step> Steps();
    void RunStep(size_t index);
    void Slide(const Step& step, float by, float delay, bool in, Action then);
};

}  // namespace BexaBase::GameTemplates::DressUp

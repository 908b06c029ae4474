#pragma once
// Tap dress-up: a button for each part of the chef; each tap on one dresses that part in its next outfit.

#include <memory>
#include <string>
#include <vector>

#include "BexaBase/GameTemplates/TapDressUp/DressUpCharacterController.h"
#include "engine/data/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::TapDressUp {

/// One group of the character's renderers that an outfit dresses together (say both shoes).
struct IndividualParts {
    static void Describe(engine::Type<IndividualParts>& type) { type.Field("bodyPart", &IndividualParts::bodyPart); }
    std::vector<engine::Handle<engine::SpriteRenderer>> bodyPart;
};

/// One outfit: sprite k goes to renderer k of every group.
struct CustomizableSprites {
    static void Describe(engine::Type<CustomizableSprites>& type) {
        type.Field("spriteSet", &CustomizableSprites::spriteSet);
    }
    std::vector<std::shared_ptr<const engine::Sprite>> spriteSet;
};

/// A part of the character that a button changes, with its icon and its outfits.
struct BodyPartCollection {
    static void Describe(engine::Type<BodyPartCollection>& type) {
        type.Field("ID", &BodyPartCollection::ID)
            .Field("bodyPartIcon", &BodyPartCollection::bodyPartIcon)
            .Field("bodyParts", &BodyPartCollection::bodyParts)
            .Field("customizableSprites", &BodyPartCollection::customizableSprites);
    }
    std::string ID;
    std::shared_ptr<const engine::Sprite> bodyPartIcon;
    std::vector<IndividualParts> bodyParts;
    std::vector<CustomizableSprites> customizableSprites;
};

/// `Initialize` builds a button per collection under the panel, tagged and named after the collection's ID. One
/// counter serves all parts: each change takes the outfit at the counter (modulo the part's count) and moves the
/// counter on, so parts do not each start from their first outfit. A part with no outfits is left as it is.
class TapAndDressUpGameHandler : public engine::Component {
public:
    static void Describe(engine::Type<TapAndDressUpGameHandler>& type);

    void Initialize();
    void OnTapSpriteChange(const std::string& id);
    /// Plays the panel's tween (it slides away) and the sparkle.
    void OnGameComplete();

    int CurrentIndex() const { return _currentIndex; }

    engine::Handle<DressUpCharacterController> character;
    engine::Handle<engine::ParticleSystem> itemSparkle;
    engine::Handle<engine::Transform> ButtonPanelParent;
    engine::Handle<engine::Object> tappableButtonTemplate;
    std::vector<BodyPartCollection> customizableBodyParts;
    engine::EventList<> onPointerDown;

private:
    int _currentIndex = 0;
};

}  // namespace BexaBase::GameTemplates::TapDressUp

#pragma once
// The decorating step's buttons: one per kind of decoration (the chosen one glows yellow) and one that wipes them.

#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/bakery/DecorationSpawner.h"

namespace Bakery {

/// Chooses what the spawner stamps and clears the painting; the delete button works once the painting is ready.
class DecorationGame : public engine::Component {
public:
    struct DecorationData {
        static void Describe(engine::Type<DecorationData>& type) {
            type.Field("UIButton", &DecorationData::UIButton)
                .Field("DecorationSprites", &DecorationData::DecorationSprites)
                .Field("Upright", &DecorationData::Upright);
        }
        engine::Handle<engine::Button> UIButton;
        std::vector<std::shared_ptr<const engine::Sprite>> DecorationSprites;
        /// The kind stands up on the cake (candles) rather than lying turned any way round.
        bool Upright = false;
    };

    static void Describe(engine::Type<DecorationGame>& type) {
        type.Field("_decorationData", &DecorationGame::_decorationData)
            .Field("_decorationSpawner", &DecorationGame::_decorationSpawner)
            .Field("_deleteButton", &DecorationGame::_deleteButton);
    }

    static constexpr glm::vec4 kSelected{1, 0.92156863f, 0.015686275f, 1};
    static constexpr glm::vec4 kUnselected{1, 1, 1, 1};

    std::vector<DecorationData> _decorationData;
    engine::Handle<DecorationSpawner> _decorationSpawner;
    engine::Handle<engine::Button> _deleteButton;
    engine::Handle<engine::Image> _currentSelected;

protected:
    void Start() override { StartRoutine(SetUp()); }

private:
    engine::Routine SetUp();
    void Select(size_t index);
    void Clear();
};

}  // namespace Bakery

#pragma once
// The knife's edge: a chop casts a ray along the blade and slices what it meets with the blade's plane into two
// capped pieces that fall apart; an item that cannot be cut only answers once.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/scene/Cancellation.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace engine {
class Object;
}

namespace CuttingGame {

/// On the knife, its forward running across the belt and its right along it. `CutEvent` chops; the left piece of
/// a slice stays the item (so a later chop slices it again), the right piece is a new object riding beside it.
class Blade : public engine::Component {
public:
    /// An item tag whose slice raises an event of its own.
    struct SpecialItem {
        static void Describe(engine::Type<SpecialItem>& type) {
            type.Field("Tag", &SpecialItem::Tag).Field("Event", &SpecialItem::Event);
        }
        std::string Tag;
        engine::EventList<> Event;
    };

    static void Describe(engine::Type<Blade>& type);

    /// A chop a moment from now, unless one is waiting already.
    void CutEvent();
    void SetCapMaterieal(engine::render3d::Material material) { CapMaterial = std::move(material); }

    static constexpr float kChopDelay = 0.01f;
    static constexpr float kCutSeconds = 5;
    /// A right piece with fewer triangle indices than this gets a convex collider and a body of its own.
    static constexpr size_t kConvexIndexLimit = 2103;

    engine::render3d::Material CapMaterial;
    engine::EventList<> OnItemCut;
    engine::EventList<> OnNonSlicibleItemCut;
    std::vector<SpecialItem> _specialItems;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Chop();
    void Slice(engine::Object& target, engine::CancellationToken token);
    void ApplyPieces(engine::Object& target, const std::vector<engine::render3d::Material>& materials,
                     std::shared_ptr<engine::render3d::Mesh> left, std::shared_ptr<engine::render3d::Mesh> right);

    std::optional<engine::CancellationToken> _previousTaskCancel;
    bool _invoke = false;
    std::map<std::string, size_t> _specialItemsDictionary;  // tag -> index in _specialItems
};

}  // namespace CuttingGame

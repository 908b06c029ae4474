#pragma once
// What the knife finds on the belt: a food that cuts, with the colour of its inside, and a thing that does not.

#include <string>

#include "engine/data/Type.h"
#include "engine/render3d/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace CuttingGame {

/// A food the blade slices; its cut faces wear `_insideMaterial`, and its tag may name a special item.
class SliceableItem : public engine::Component {
public:
    static void Describe(engine::Type<SliceableItem>& type) {
        type.Field("_insideMaterial", &SliceableItem::_insideMaterial).Field("_tag", &SliceableItem::_tag);
    }

    const engine::render3d::Material& GetInsideMaterial() const { return _insideMaterial; }
    const std::string& GetTag() const { return _tag; }

    engine::render3d::Material _insideMaterial;
    std::string _tag = "normal";
};

/// A thing the blade cannot cut: the first chop on it raises `OnCut`, later ones nothing.
class NonSliceableItem : public engine::Component {
public:
    static void Describe(engine::Type<NonSliceableItem>& type) {
        type.Field("OnCut", &NonSliceableItem::OnCut).Operation("Cut", &NonSliceableItem::Cut);
    }

    void Cut() {
        if (_invoke) return;
        _invoke = true;
        OnCut.Raise();
    }
    bool isInvoked() const { return _invoke; }

    engine::EventList<> OnCut;

private:
    bool _invoke = false;
};

}  // namespace CuttingGame

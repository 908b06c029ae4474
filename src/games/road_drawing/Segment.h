#pragma once
// A piece of a drawn road, shown again whenever it is enabled.

#include "engine/data/Type.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace PathFollower3D {

/// On each road piece, so a piece the car hid comes back when its object is enabled again.
class Segment : public engine::Component {
public:
    static void Describe(engine::Type<Segment>& type) { type.Field("_meshRenderer", &Segment::_meshRenderer); }

    engine::Handle<engine::render3d::MeshRenderer3D> _meshRenderer;

protected:
    void OnEnable() override {
        if (auto* renderer = _meshRenderer.TryGet()) renderer->SetEnabled(true);
    }
};

}  // namespace PathFollower3D

#pragma once
// The pizza browning in the oven: its drawn picture becomes the baked one.

#include "engine/data/Type.h"
#include "engine/render3d/Material.h"
#include "engine/scene/Component.h"

namespace Cook3D {

/// Gives this object's renderer the main texture of `bakedPizza`.
class ChangePizzaMaterial : public engine::Component {
public:
    static void Describe(engine::Type<ChangePizzaMaterial>& type) {
        type.Field("bakedPizza", &ChangePizzaMaterial::bakedPizza)
            .Operation("ChangeMaterial", &ChangePizzaMaterial::ChangeMaterial);
    }

    void ChangeMaterial();

    engine::render3d::Material bakedPizza;
};

}  // namespace Cook3D

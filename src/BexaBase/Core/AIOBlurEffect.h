/*
 * Writes an integer into the material it is given, under the engine's blur property name; the
 * setter is static and the component keeps no state.
 */
#pragma once

#include <string>

#include "engine/data/Type.h"
#include "engine/render/CommandBuffer.h"
#include "engine/scene/Component.h"

/// Sets a material's blur strength.
class AIOBlurEffect : public engine::Component {
public:
    static void Describe(engine::Type<AIOBlurEffect>&) {}
    static constexpr std::string_view BlurIntensity = engine::Material::kBlurIntensity;
    static void SetBlurValue(engine::Material& material, int value) { material.SetInt(BlurIntensity, value); }
};

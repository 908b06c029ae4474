/*
 * Applies a start colour and a colour-over-lifetime gradient to the particle system on the same
 * object. ChangeColors copies the stored settings across, while the two text methods parse first
 * and then update both the particles and the settings. The parsers throw std::invalid_argument on
 * malformed text, and the text methods catch it and log it with the object's name. The object must
 * carry a particle system, as the pointer is used without a test.
 */
#include "games/interact3d/ChangeParticleEffectColor.h"

#include <charconv>
#include <stdexcept>
#include <vector>
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

#include "engine/render/ParticleSystem.h"
#include "platform/Log.h"

namespace BexaCore3d::Utils {

void ChangeParticleEffectColor::Describe(engine::Type<ChangeParticleEffectColor>& type) {
    type.Field("StartColor", &ChangeParticleEffectColor::StartColor)
        .Field("ColorOverLifetime", &ChangeParticleEffectColor::ColorOverLifetime)
        .Operation("ChangeColors", &ChangeParticleEffectColor::ChangeColors)
        .Operation("ChangeStartColor", &ChangeParticleEffectColor::ChangeStartColor)
        .Operation("ChangeColorOverLifetime", &ChangeParticleEffectColor::ChangeColorOverLifetime);
}

namespace {

// Reads two hex digits as a share of 255: "80" is 128, about 0.502. The caller must make sure that
// both characters exist, which GetColorFromHex does by checking the length.
float Byte(std::string_view hex, size_t at) {
    unsigned value = 0;
    const char* begin = hex.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
    // The end check catches a pair such as "1G", where parsing stops after one valid digit without
    // an error.
    if (error != std::errc() || end != begin + 2)
        throw std::invalid_argument("bad hex digits in \"" + std::string(hex) + "\"");
    return float(value) / 255;
}

float Number(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "0.5x" is refused and not read as 0.5.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
    return value;
}

// Empty parts are kept: "a__b" gives three, and an empty text gives one. The parts are views, so
// the source text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

/// Pairs of a value and a time, read by `read`.
template <class Read>
void Pairs(std::string_view text, Read read) {
    const auto parts = Split(text, '_');
    // An empty half is refused here too, since it splits into a single part.
    if (parts.size() % 2) throw std::invalid_argument("a key without its time in \"" + std::string(text) + "\"");
    for (size_t i = 0; i < parts.size(); i += 2) read(parts[i], Number(parts[i + 1]));
}

}  // namespace

glm::vec4 ChangeParticleEffectColor::GetColorFromHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8)
        throw std::invalid_argument("not RRGGBB or RRGGBBAA: \"" + std::string(hex) + "\"");
    // Six digits mean fully opaque.
    return {Byte(hex, 0), Byte(hex, 2), Byte(hex, 4), hex.size() == 8 ? Byte(hex, 6) : 1.f};
}

engine::Gradient ChangeParticleEffectColor::ParseGradient(std::string_view text) {
    // Splits at the first dash, so the colour half cannot hold a negative time.
    // "FF0000_0_0000FF_1-1_0_0_1" gives red at 0 and blue at 1, with alpha 1 at 0 and 0 at 1. Keys
    // stay in the order of the text.
    const size_t dash = text.find('-');
    if (dash == std::string_view::npos) throw std::invalid_argument("no \"-\" in \"" + std::string(text) + "\"");
    engine::Gradient gradient;
    Pairs(text.substr(0, dash), [&](std::string_view hex, float time) {
        gradient.keys.push_back({time, GetColorFromHex(hex)});
    });
    Pairs(text.substr(dash + 1), [&](std::string_view alpha, float time) {
        gradient.alphaKeys.push_back({time, Number(alpha)});
    });
    return gradient;
}

void ChangeParticleEffectColor::ChangeColors() {
    engine::ParticleSystem& particles = *GetObject().GetComponent<engine::ParticleSystem>();
    particles.startColor = StartColor;
    particles.colorOverLifetime = ColorOverLifetime;
}

void ChangeParticleEffectColor::ChangeStartColor(std::string hex) {
    try {
        // Parsed before anything is written, so a throw leaves both the particles and the setting
        // as they were.
        const glm::vec4 colour = GetColorFromHex(hex);
        GetObject().GetComponent<engine::ParticleSystem>()->startColor = colour;
        // Stored as well, so a later ChangeColors applies this colour and not the earlier one.
        StartColor = colour;
    } catch (const std::invalid_argument& e) {
        platform::Error("{}: {}", GetObject().Name(), e.what());
    }
}

void ChangeParticleEffectColor::ChangeColorOverLifetime(std::string text) {
    try {
        engine::Gradient gradient = ParseGradient(text);
        GetObject().GetComponent<engine::ParticleSystem>()->colorOverLifetime = gradient;
        // Moved only after the particles have their copy, as the local gradient must not be relied
        // on afterwards.
        ColorOverLifetime = std::move(gradient);
    } catch (const std::invalid_argument& e) {
        platform::Error("{}: {}", GetObject().Name(), e.what());
    }
}

}  // namespace BexaCore3d::Utils

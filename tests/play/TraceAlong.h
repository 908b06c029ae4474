#pragma once
// Tracing a figure as a finger does: along every baked point of each piece, lifting where a piece does not carry on
// from the one before, and tapping its dots.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "play/Driver.h"
#include "tracing/GeometryContainer.h"

namespace playtrace {

/// A world point as the driver's screen fractions, from the top left.
inline std::string ScreenAt(glm::vec3 world) {
    const glm::vec2 s = engine::Camera::Main()->WorldToScreen(world);
    return fmt::format("{:.4f},{:.4f}", s.x / engine::Screen::Width(), 1 - s.y / engine::Screen::Height());
}

/// Drags along the figure piece by piece; `output` is what a failure prints, `midway` (if any) is called once half
/// the pieces are done, the finger still down.
inline void TraceAlong(play::Driver& driver, const Arclet::GeometryContainer& figure,
                       const std::function<std::string()>& output, const std::function<void()>& midway = {}) {
    const auto pieces = figure.SegmentsData;  // this bake, whatever happens to the figure meanwhile
    ASSERT_TRUE(pieces && !pieces->empty()) << "the figure has no pieces\n" << output();
    bool down = false;
    size_t done = 0;
    for (const auto& piece : *pieces) {
        if (midway && done++ == pieces->size() / 2) midway();
        if (piece.Object->CurveType() == Arclet::Geometry::Type::Dot) {
            if (down) {
                ASSERT_TRUE(driver.Release()) << output();
            }
            down = false;
            driver.Wait(0.6);  // the brush jumps to the dot
            ASSERT_TRUE(driver.Tap(ScreenAt(piece.Points[0]))) << output();
            continue;
        }
        if (!down || !piece.Object->ShouldContinue) {
            if (down) {
                ASSERT_TRUE(driver.Release()) << output();
            }
            driver.Wait(0.6);  // the brush glides to the piece's start
            ASSERT_TRUE(driver.Press(ScreenAt(piece.Points[0]))) << output();
            down = true;
        }
        for (size_t i = 1; i < piece.Points.size(); ++i)
            ASSERT_TRUE(driver.Move(ScreenAt(piece.Points[i]), 0.03)) << output();
    }
    if (down) {
        ASSERT_TRUE(driver.Release()) << output();
    }
}

}  // namespace playtrace

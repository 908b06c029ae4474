/*
 * Passes a capture request to the function held in the shared services, giving null when none is
 * set.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/Services.h"

namespace engine {
namespace {
ScreenCapture::Source& CurrentSource() { return *Services::Get().capture; }
}  // namespace

void ScreenCapture::SetSource(Source source) { CurrentSource() = std::move(source); }

std::shared_ptr<gfx::Texture> ScreenCapture::Take() {
    auto& source = CurrentSource();
    return source ? source() : nullptr;
}

}  // namespace engine

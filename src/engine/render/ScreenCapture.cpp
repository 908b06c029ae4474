#include "engine/render/ScreenCapture.h"

namespace engine {
namespace {
ScreenCapture::Source& CurrentSource() {
    static ScreenCapture::Source source;
    return source;
}
}  // namespace

void ScreenCapture::SetSource(Source source) { CurrentSource() = std::move(source); }

std::shared_ptr<gfx::Texture> ScreenCapture::Take() {
    auto& source = CurrentSource();
    return source ? source() : nullptr;
}

}  // namespace engine

/*
 * Checks the error text when window creation fails and the hidden flag under both visibility
 * settings, using a scoped environment override to force the failure.
 */
#include "engine/render/gfx/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine::gfx {
namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was unset before is removed again, not left empty.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Holds the pointer only, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(WindowTest, WithoutAVideoDeviceSaysSo) {
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    std::string error;
    EXPECT_EQ(Window::Create({}, &error), nullptr);
    EXPECT_NE(error.find("no video device"), std::string::npos) << error;
}

TEST(WindowTest, HiddenWindowsReportHidden) {
    WindowOptions options;
    options.width = 32;
    options.height = 32;
    options.visible = false;
    std::string error;
    auto hidden = Window::Create(options, &error);
    if (!hidden) GTEST_SKIP() << "no offscreen GL ES 3 window (set SDL_VIDEODRIVER=offscreen): " << error;
    EXPECT_TRUE(hidden->IsHidden());
    hidden.reset();
    options.visible = true;
    auto shown = Window::Create(options, &error);
    // A hidden window has already opened on this machine, so failure here fails the test instead
    // of skipping it.
    ASSERT_TRUE(shown) << error;
    EXPECT_FALSE(shown->IsHidden());
    EXPECT_EQ(shown->DrawableSize(), glm::ivec2(32, 32));
}

}  // namespace
}  // namespace engine::gfx

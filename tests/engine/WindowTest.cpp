#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Window.h"

namespace tessaline {
namespace {

/// A real window, on SDL's driver that shows it nowhere, where the only GL is Mesa's on the processor.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    }
    ~WindowTest() override {
        for (const char* name : {"SDL_VIDEODRIVER", "LIBGL_ALWAYS_SOFTWARE", "SDL_RENDER_DRIVER"}) unsetenv(name);
    }

    /// Says which of SDL's renderers draws in a new window, and ends the process there: a GL driver that was loaded
    /// keeps memory that it never gives back.
    [[noreturn]] static void SayWhatDraws() {
        Device device;
        Window("test", Vec2i{60, 100}).Describe(device);
        fmt::print(stderr, "drawn with [{}]\n", device.graphicsName);
        std::_Exit(0);
    }
    static std::string Said(std::string_view renderer) { return fmt::format("drawn with \\[{}\\]", renderer); }
};

TEST_F(WindowTest, WhereTheOnlyGlDrawsOnTheProcessorItDrawsInSoftwareUnlessTheUserChoosesOtherwise) {
    if (std::filesystem::exists("/dev/nvidiactl")) GTEST_SKIP() << "NVIDIA's own GL does not heed Mesa's setting";
    EXPECT_EXIT(SayWhatDraws(), testing::ExitedWithCode(0), Said("software"));
    for (const char* asked : {"opengl", "opengles2"}) {
        setenv("SDL_RENDER_DRIVER", asked, 1);
        EXPECT_EXIT(SayWhatDraws(), testing::ExitedWithCode(0), Said(asked));
    }
}

}  // namespace
}  // namespace tessaline

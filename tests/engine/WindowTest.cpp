#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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
        for (const char* name :
             {"SDL_VIDEODRIVER", "LIBGL_ALWAYS_SOFTWARE", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"})
            unsetenv(name);
    }

    /// Whether a GL library is mapped into this process, which SDL loads only when something of its own draws on GL.
    static bool GlIsLoaded() {
        std::ifstream maps("/proc/self/maps");
        for (std::string line; std::getline(maps, line);) {
            const std::string file = std::filesystem::path(line.substr(line.find_last_of(' ') + 1)).filename();
            if (file.starts_with("libGL") || file.starts_with("libEGL")) return true;
        }
        return false;
    }

    /// Says which of SDL's renderers draws in a new window, and whether GL was loaded for it, and ends the process
    /// there: a GL driver that was loaded keeps memory that it never gives back.
    [[noreturn]] static void SayWhatDraws() {
        Device device;
        const Window window("test", Vec2i{60, 100});
        window.Describe(device);
        fmt::print(stderr, "drawn with [{}], GL {}\n", device.graphicsName, GlIsLoaded() ? "on" : "off");
        std::_Exit(0);
    }
    static std::string Said(std::string_view renderer, bool gl) {
        return fmt::format("drawn with \\[{}\\], GL {}", renderer, gl ? "on" : "off");
    }
};

TEST_F(WindowTest, WhereTheOnlyGlDrawsOnTheProcessorItDrawsInSoftwareUnlessTheUserChoosesOtherwise) {
    if (std::filesystem::exists("/dev/nvidiactl")) GTEST_SKIP() << "NVIDIA's own GL does not heed Mesa's setting";
    EXPECT_EXIT(SayWhatDraws(), testing::ExitedWithCode(0), Said("software", false));
    for (const char* asked : {"opengl", "opengles2"}) {
        setenv("SDL_RENDER_DRIVER", asked, 1);
        EXPECT_EXIT(SayWhatDraws(), testing::ExitedWithCode(0), Said(asked, true));
    }
}

TEST_F(WindowTest, TheSoftwareRendererShowsItsPixelsWithoutGlUnlessTheUserAsksForIt) {
    struct Case {
        const char* renderer;
        const char* acceleration;
        bool gl;
    };
    // SDL reads the names of its renderers in any case.
    for (const auto& [renderer, acceleration, gl] : {Case{"software", nullptr, false}, Case{"Software", nullptr, false},
                                                     Case{"software", "1", true}, Case{"software", "0", false}}) {
        setenv("SDL_RENDER_DRIVER", renderer, 1);
        acceleration ? setenv("SDL_FRAMEBUFFER_ACCELERATION", acceleration, 1)
                     : unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
        EXPECT_EXIT(SayWhatDraws(), testing::ExitedWithCode(0), Said("software", gl))
            << renderer << " with acceleration " << (acceleration ? acceleration : "unset");
    }
}

}  // namespace
}  // namespace tessaline

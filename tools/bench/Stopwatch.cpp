// Starts a program on an otherwise empty X display, and measures it from outside.
//
//     tessaline-stopwatch SECONDS PROGRAM [ARGUMENTS]
//
// Prints the milliseconds to its first picture and then, having left it alone for SECONDS, its resident MiB and the
// percentage of a core that it used meanwhile.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A bare window is one flat colour. A picture has several on one line across the screen.
bool ShowsPicture(Display* display) {
    constexpr int kLine = 200;
    const int width = DisplayWidth(display, DefaultScreen(display));
    XImage* line = XGetImage(display, DefaultRootWindow(display), 0, kLine, width, 1, AllPlanes, ZPixmap);
    std::set<unsigned long> colours;
    for (int x = 0; x < width; ++x) colours.insert(XGetPixel(line, x, 0));
    XDestroyImage(line);
    return colours.size() > 3;
}

double CpuSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double ResidentMiB(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmRSS:") status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    const int seconds = argc > 2 ? std::atoi(argv[1]) : 0;
    if (!display || seconds <= 0) {
        fmt::print(stderr, "usage, with an X display: tessaline-stopwatch SECONDS PROGRAM [ARGUMENTS]\n");
        return 1;
    }

    const auto start = Clock::now();
    const pid_t process = fork();
    if (process < 0) return 1;
    if (process == 0) _exit(execvp(argv[2], argv + 2));
    while (!ShowsPicture(display) && Clock::now() - start < 20s) std::this_thread::sleep_for(1ms);
    const std::chrono::duration<double, std::milli> launch = Clock::now() - start;

    const bool painted = ShowsPicture(display);
    if (painted) {
        std::this_thread::sleep_for(1s);
        const double before = CpuSeconds(process);
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        fmt::print("{:.0f} {:.1f} {:.2f}\n", launch.count(), ResidentMiB(process),
                   100 * (CpuSeconds(process) - before) / seconds);
    }
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    return painted ? 0 : 1;
}

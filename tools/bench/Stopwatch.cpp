// Starts a program on an otherwise empty X display, and measures it from outside.
//
//     tessaline-stopwatch [--press X,Y] [--settle SECONDS] SECONDS PROGRAM [ARGUMENTS]
//
// Waits for its first picture; then, with --press, clicks at that share of its window's width and height (through
// xdotool); lets it settle (1 s unless told), fails if the press changed nothing on the screen, and leaves it alone
// for SECONDS. Prints one line: the milliseconds to its first picture, its resident MiB, the percentage of a core that
// the whole process and its main thread used while left alone, and the times a second that its threads went to sleep
// or were put off the processor meanwhile.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Several colours along one line of the screen, from (x, y) rightward.
bool ShowsColours(Display* display, int x, int y, int width) {
    XImage* line = XGetImage(display, DefaultRootWindow(display), x, y, width, 1, AllPlanes, ZPixmap);
    if (!line) return false;
    std::set<unsigned long> colours;
    for (int across = 0; across < width && colours.size() <= 3; ++across) colours.insert(XGetPixel(line, across, 0));
    XDestroyImage(line);
    return colours.size() > 3;
}

/// A bare window is one flat colour. A picture has several on one line across it: a few lines down each shown window
/// are looked along, wherever on the screen it stands. With no window manager, top-level windows are the root's
/// children; with one, its frames are, which hold them.
bool ShowsPicture(Display* display) {
    constexpr int kLines = 8;
    const int screen = DefaultScreen(display);
    const int screenWidth = DisplayWidth(display, screen), screenHeight = DisplayHeight(display, screen);
    Window root{}, parent{}, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
    bool shows = false;
    for (unsigned i = 0; i < count && !shows; ++i) {
        XWindowAttributes window{};
        if (!XGetWindowAttributes(display, children[i], &window) || window.map_state != IsViewable) continue;
        // Only the part on the screen can be read.
        const int left = std::max(window.x, 0), right = std::min(window.x + window.width, screenWidth);
        const int top = std::max(window.y, 0), bottom = std::min(window.y + window.height, screenHeight);
        for (int line = 0; line < kLines && right > left && bottom > top && !shows; ++line)
            shows = ShowsColours(display, left, top + (bottom - top) * (2 * line + 1) / (2 * kLines), right - left);
    }
    if (children) XFree(children);
    return shows;
}

std::vector<unsigned long> Screenful(Display* display) {
    const int screen = DefaultScreen(display), width = DisplayWidth(display, screen);
    const int height = DisplayHeight(display, screen);
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, width, height, AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
}

std::optional<pid_t> OwnerOf(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", True);
    Atom type{};
    int format{};
    unsigned long count{}, left{};
    unsigned char* data = nullptr;
    if (property == None || XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                                               &count, &left, &data) != Success)
        return std::nullopt;
    std::optional<pid_t> owner;
    if (data && format == 32 && count == 1) owner = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return owner;
}

/// The program's shown top-level window; with no window manager, top-level windows are the root's children.
std::optional<Window> WindowOf(Display* display, pid_t process) {
    Window root{}, parent{}, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return std::nullopt;
    std::optional<Window> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            OwnerOf(display, children[i]) == process)
            found = children[i];
    }
    if (children) XFree(children);
    return found;
}

bool Press(Display* display, pid_t process, double across, double down) {
    const auto window = WindowOf(display, process);
    XWindowAttributes attributes{};
    if (!window || !XGetWindowAttributes(display, *window, &attributes)) return false;
    const std::string command = fmt::format("xdotool mousemove --window {} {:.0f} {:.0f} click 1", *window,
                                            across * attributes.width, down * attributes.height);
    return std::system(command.c_str()) == 0;
}

/// Of all its threads, the living and the ended.
double CpuSeconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

/// Another process's thread has no CPU clock to read, but its scheduler's count is in nanoseconds too.
double MainThreadCpuSeconds(pid_t process) {
    std::ifstream schedstat(fmt::format("/proc/{}/task/{}/schedstat", process, process));
    double nanoseconds = 0;
    schedstat >> nanoseconds;
    return nanoseconds / 1e9;
}

/// Counted over the threads alive when asked: one that ends in the window takes its count with it.
long ContextSwitches(pid_t process) {
    long total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process), error)) {
        std::ifstream status(task.path() / "status");
        for (std::string word; status >> word;) {
            long count = 0;
            if (word == "voluntary_ctxt_switches:" || word == "nonvoluntary_ctxt_switches:") status >> count;
            total += count;
        }
    }
    return total;
}

double ResidentMiB(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmRSS:") status >> kibibytes;
    return kibibytes / 1024;
}

struct Request {
    std::optional<std::pair<double, double>> press;
    double settle = 1;
    double seconds = 0;
    char** command = nullptr;
};

std::optional<Request> Read(int argc, char** argv) {
    Request request;
    int at = 1;
    for (; at + 1 < argc && argv[at][0] == '-'; at += 2) {
        const std::string option = argv[at], value = argv[at + 1];
        if (option == "--press") {
            double across = 0, down = 0;
            if (std::sscanf(value.c_str(), "%lf,%lf", &across, &down) != 2) return std::nullopt;
            request.press = {across, down};
        } else if (option == "--settle") {
            request.settle = std::atof(value.c_str());
        } else {
            return std::nullopt;
        }
    }
    if (at + 1 >= argc) return std::nullopt;
    request.seconds = std::atof(argv[at]);
    request.command = argv + at + 1;
    if (request.seconds <= 0 || request.settle < 0) return std::nullopt;
    return request;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    // A window may go between being listed and being asked about; Xlib's own handler would end the program for it.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const auto request = Read(argc, argv);
    if (!display || !request) {
        fmt::print(stderr,
                   "usage, with an X display: tessaline-stopwatch [--press X,Y] [--settle SECONDS] SECONDS PROGRAM "
                   "[ARGUMENTS]\n");
        return 1;
    }

    const auto start = Clock::now();
    const pid_t process = fork();
    if (process < 0) return 1;
    if (process == 0) _exit(execvp(request->command[0], request->command));
    while (!ShowsPicture(display) && Clock::now() - start < 20s) std::this_thread::sleep_for(1ms);
    const std::chrono::duration<double, std::milli> launch = Clock::now() - start;

    bool measured = ShowsPicture(display);
    std::vector<unsigned long> unpressed;
    if (measured && request->press) {
        std::this_thread::sleep_for(1s);  // For it to take input.
        unpressed = Screenful(display);
        measured = Press(display, process, request->press->first, request->press->second);
        if (!measured) fmt::print(stderr, "could not press in the program's window\n");
    }
    if (measured) std::this_thread::sleep_for(std::chrono::duration<double>(request->settle));
    if (measured && request->press && Screenful(display) == unpressed) {
        measured = false;
        fmt::print(stderr, "the press changed nothing on the screen\n");
    }
    if (measured) {
        const auto from = Clock::now();
        const double before = CpuSeconds(process), mainBefore = MainThreadCpuSeconds(process);
        const long switchesBefore = ContextSwitches(process);
        std::this_thread::sleep_for(std::chrono::duration<double>(request->seconds));
        const double used = CpuSeconds(process) - before, mainUsed = MainThreadCpuSeconds(process) - mainBefore;
        const long switches = ContextSwitches(process) - switchesBefore;
        const std::chrono::duration<double> window = Clock::now() - from;
        siginfo_t ended{};  // Left unreaped, for the end below.
        measured =
            waitid(P_PID, static_cast<id_t>(process), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
        if (measured)
            fmt::print("{:.0f} {:.1f} {:.3f} {:.3f} {:.2f}\n", launch.count(), ResidentMiB(process),
                       100 * used / window.count(), 100 * mainUsed / window.count(),
                       static_cast<double>(switches) / window.count());
        else
            fmt::print(stderr, "the program ended while it was measured\n");
    }
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    return measured ? 0 : 1;
}

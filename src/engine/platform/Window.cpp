#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Painter.h"
#include "engine/scene/Wakeup.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"

namespace tessaline {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

using OwnedText = std::unique_ptr<char, void (*)(void*)>;

template <class T>
T* OrThrow(T* made, const char* what) {
    if (!made) throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
    return made;
}

struct Video {
    Video() {
        // Left to itself, SDL would settle for a display that shows nothing.
        const bool x11 = SDL_getenv("DISPLAY"), wayland = SDL_getenv("WAYLAND_DISPLAY");
        if (!x11 && !wayland && !SDL_getenv("SDL_VIDEODRIVER"))
            throw std::runtime_error("there is no display to open a window on");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

/// Every GPU is reached through a device of the kernel's: without one, any GL there is draws on the processor.
bool HasGpuDevice() {
    std::error_code error;
    return std::filesystem::directory_iterator("/dev/dri", error) != std::filesystem::directory_iterator() ||
           std::filesystem::exists("/dev/nvidiactl", error);
}

/// Mesa's rasterisers on the processor: llvmpipe, softpipe and swrast.
bool IsSoftwareGl(std::string_view renderer) {
    constexpr std::array<std::string_view, 3> kNames = {"llvmpipe", "softpipe", "Software Rasterizer"};
    return std::ranges::any_of(kNames, [&](std::string_view name) { return renderer.find(name) != renderer.npos; });
}

/// What draws for the GL driver, when the renderer is one of SDL's on GL.
std::string GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

int SoftwareRenderDriver() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i)
        if (SDL_RendererInfo info; SDL_GetRenderDriverInfo(i, &info) == 0 && info.name == std::string_view("software"))
            return i;
    return -1;
}

/// SDL's software renderer draws into the window's surface, which SDL would otherwise show through a GL texture: the
/// GL driver's memory and threads, for pixels that the display takes as they are. Unless the user says how to show it.
void ShowSoftwarePixelsWithoutGl() {
    if (!SDL_getenv(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

/// SDL's first choice, unless the only GL there is draws on the processor: then SDL's software renderer, which draws
/// the same in far less memory and time, with no threads of its own. SDL_RENDER_DRIVER overrules both.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    constexpr Uint32 kFlags = SDL_RENDERER_PRESENTVSYNC;
    constexpr char kFailure[] = "cannot draw in the window";
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked) {
        // SDL matches the name in any case.
        if (SDL_strcasecmp(asked, "software") == 0) ShowSoftwarePixelsWithoutGl();
        return OrThrow(SDL_CreateRenderer(window, -1, kFlags), kFailure);
    }
    std::string why = "there is no GPU";
    if (HasGpuDevice()) {
        SDL_Renderer* renderer = OrThrow(SDL_CreateRenderer(window, -1, kFlags), kFailure);
        const std::string gl = GlRendererOf(renderer);
        if (!IsSoftwareGl(gl)) return renderer;
        // Its driver keeps the memory it took, but no longer takes the time to draw.
        SDL_DestroyRenderer(renderer);
        why = "the only GL draws on the processor (" + gl + ")";
    }
    ShowSoftwarePixelsWithoutGl();
    Log::Info("Drawing in software: " + why);
    return OrThrow(SDL_CreateRenderer(window, SoftwareRenderDriver(), kFlags), kFailure);
}

Vec2i DefaultSize() {
    const Vec2 phone{540, 960};
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return phone;
    constexpr int kRoomForTitle = 48;
    return phone * std::min({1.f, desktop.w / phone.x, std::max(desktop.h - kRoomForTitle, 320) / phone.y});
}

std::optional<PointerButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return PointerButton::Primary;
        case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        default: return std::nullopt;
    }
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_KP_ENTER: return Key::Enter;
        default: return code > 0 && code < 128 ? std::optional(static_cast<Key>(code)) : std::nullopt;
    }
}

void OnKeyDown(const SDL_KeyboardEvent& event) {
    Input& input = Input::Current();
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        return input.Type(OwnedText(SDL_GetClipboardText(), SDL_free).get());
    if (const auto key = KeyOf(event.keysym.sym)) input.PressKey(*key, event.repeat);
}

void OnWindowEvent(Uint8 what, Engine& engine) {
    switch (what) {
        case SDL_WINDOWEVENT_EXPOSED: return Screen::Invalidate();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocus(false);
        default: return;
    }
}

/// `density` is the number of pixels to one of the window's points.
void OnEvent(const SDL_Event& event, float density, Engine& engine) {
    Input& input = Input::Current();
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return OnWindowEvent(event.window.event, engine);
        case SDL_MOUSEMOTION: return input.Move(Vec2{event.motion.x, event.motion.y} * density);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            input.Move(Vec2{event.button.x, event.button.y} * density);
            if (const auto button = ButtonOf(event.button.button))
                event.button.state == SDL_PRESSED ? input.Press(*button) : input.Release(*button);
            return;
        case SDL_MOUSEWHEEL: return input.Scroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            return input.TouchAt(event.tfinger.fingerId, Vec2{event.tfinger.x, event.tfinger.y} * Vec2(Screen::Size()));
        case SDL_FINGERUP: return input.Lift(event.tfinger.fingerId);
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        case SDL_KEYDOWN: return OnKeyDown(event.key);
        default: return;
    }
}

}  // namespace

struct Window::Interior {
    Interior(const std::string& title, std::optional<Vec2i> size)
        : window(Open(title, size ? *size : DefaultSize()), SDL_DestroyWindow) {}

    static SDL_Window* Open(const std::string& title, Vec2i size) {
        return OrThrow(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                       "cannot open a window");
    }

    Vec2i Pixels() const {
        Vec2i size;
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return size;
    }

    float Density() const {
        int points = 1;
        SDL_GetWindowSize(window.get(), &points, nullptr);
        return static_cast<float>(Pixels().x) / static_cast<float>(std::max(points, 1));
    }

    Video video;
    Owned<SDL_Window> window;
    Owned<SDL_Renderer> renderer{CreateRenderer(window.get()), SDL_DestroyRenderer};
    Painter painter{renderer.get()};
    /// Neither minimised nor hidden, as the engine last heard.
    bool inSight = true;
    bool verticalSync = true;
    /// What Wakeup::Wake puts in the queue, to end a wait from another thread.
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
};

Window::Window(const std::string& title, std::optional<Vec2i> size)
    : interior_(std::make_unique<Interior>(title, size)) {
    Wakeup::SetAlarm([type = interior_->wakeEvent] {
        SDL_Event wake{};
        wake.type = type;
        SDL_PushEvent(&wake);  // Safe from any thread.
    });
}

Window::~Window() {
    Wakeup::SetAlarm(nullptr);
}

void Window::Describe(Device& device) const {
    device.screenSize = interior_->Pixels();
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(interior_->window.get()), &device.dotsPerInch, nullptr, nullptr);
    if (SDL_RendererInfo info; SDL_GetRendererInfo(interior_->renderer.get(), &info) == 0)
        device.graphicsName = info.name;
    device.openUrl = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open " + url + ": " + SDL_GetError());
    };
}

void Window::SetIcon(std::string_view sprite) {
    const auto picture = Resources::Load<Sprite>(sprite);
    if (!picture) return;
    Bitmap icon = picture->Rasterise(96);
    const Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y,
                                                                        32, icon.size.x * 4, SDL_PIXELFORMAT_ARGB8888),
                                     SDL_FreeSurface);
    SDL_SetWindowIcon(interior_->window.get(), surface.get());
}

void Window::PumpEvents(Engine& engine) {
    // Only while a field is being typed in, or a touch screen would keep its keyboard up.
    const auto selected = Input::Current().Selected();
    const bool typing = selected && selected->GetComponent<InputField>();
    if (typing != static_cast<bool>(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
}

void Window::Sleep(double seconds) {
    // SDL's wait leaves the mark of a poll's end ahead of the event that ended it, and a poll stops at that mark: taken
    // away, the frame that the event wakes hands it out, not the one after. Without an event to fill, the wait leaves
    // what arrived in the queue. Only SDL's clock is in milliseconds.
    seconds >= kNeverDue ? SDL_WaitEvent(nullptr)
                         : SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
    SDL_FlushEvent(SDL_POLLSENTINEL);
}

bool Window::IsInSight() const {
    return (SDL_GetWindowFlags(interior_->window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_WINDOWEVENT && interior_->Pixels() != Screen::Size()) Screen::Resize(interior_->Pixels());
    OnEvent(event, interior_->Density(), engine);
    // Minimised, or unmapped without being marked so: either way the game is out of sight, and paused.
    if (const bool inSight = IsInSight(); event.type == SDL_WINDOWEVENT && inSight != interior_->inSight) {
        interior_->inSight = inSight;
        engine.SetPaused(!inSight);
    }
}

void Window::Present() {
    if (!Screen::TakeInvalidation()) return;
    if (const bool sync = Screen::VerticalSync(); std::exchange(interior_->verticalSync, sync) != sync)
        SDL_RenderSetVSync(interior_->renderer.get(), sync);
    interior_->painter.Paint();
    SDL_RenderPresent(interior_->renderer.get());
}

}  // namespace tessaline

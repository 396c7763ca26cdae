/*
 * Owns the SDL window with its OpenGL ES context, and plays the engine in real time. Construction
 * starts video, then makes the window, then the context, and finally measures the sizes in pixels
 * and in points. Each turn of the loop polls events, plays a frame, applies settings, swaps if a
 * picture was wanted, and sleeps until the next frame is due. Window events change the focus, the
 * screen size and the flag that asks for a redraw, while device events are translated and queued
 * as input.
 */
#include "platform/desktop/window.h"

#include <thread>

#include <SDL.h>

#include "platform/core/application.h"
#include "platform/core/screen.h"
#include "platform/desktop/input_events.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/quality_settings.h"
#include "platform/ui/ui.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded, or the leak checker would report all that its globals held.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

// The window library never shuts down the desktop's message bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif

namespace od {
namespace {

constexpr glm::ivec2 kSmallestWindow{320, 180};
constexpr double kAssumedRefreshRate = 60;
constexpr double kBackgroundFrameRate = 10;

[[noreturn]] void throwMissing(std::string_view what, std::string_view cause) {
    throw DisplayError(
        fmt::format("{} ({}); the playtest program runs the game without a window", what, cause));
}

// The attributes have to be set before the window exists, because SDL chooses its pixel format
// from them. A failure comes back as null, which the constructor of `Window` turns into an error.
SDL_Window* createWindow(WindowMode mode) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (mode != WindowMode::Offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == WindowMode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(application().productName.c_str(), SDL_WINDOWPOS_CENTERED,
                            SDL_WINDOWPOS_CENTERED, screen().size.x, screen().size.y, flags);
}

} // namespace

Window::Video::Video(WindowMode mode) {
    // Left to itself, the library falls back to a window that nobody can see.
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    // The override priority wins even over a driver named in the environment, which a plain hint
    // does not.
    if (mode == WindowMode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!driverChosen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // Through GLX, a missing driver would end the program instead of giving an error.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Otherwise SDL would also send a finger's touch as a mouse event, and a mouse's click as a
    // touch, so one press could arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Only a window's own loop hears the quit event that the library makes of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == WindowMode::Offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwMissing("there is no display", SDL_GetError());
}

// This shuts down all of SDL. `video_` is declared before the window and the context, so it is
// destroyed after both.
Window::Video::~Video() {
    SDL_Quit();
}

Window& Window::open(WindowMode mode) {
    // The window comes before the renderer, since making it also makes the GL context current.
    Window& window = Run::provide<Window>(mode);
    const Renderer& renderer = provideGlRenderer();
    // Nearly free on a GPU, while it triples a software rasteriser's frame.
    if (renderer.isAccelerated() && mode != WindowMode::Offscreen)
        qualitySettings().antiAliasing = 4;
    return window;
}

Window::Window(WindowMode mode)
    : video_(mode),
      window_(createWindow(mode), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    // A null window gives a null context, so this one check covers both failures, and SDL's error
    // text names the cause. The members built so far are released as the exception leaves.
    if (!context_) throwMissing("OpenGL ES 3.0 is not available", SDL_GetError());
    if (mode != WindowMode::Offscreen) {
        SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.x, kSmallestWindow.y);
    }
    measure();
}

void Window::run(Engine& engine) {
    auto& renderer = Run::get<Renderer>();
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    // Polling comes before each test, so a quit event ends the loop without another frame.
    for (pollEvents(); !application().quitting(); pollEvents()) {
        const Clock::time_point now = Clock::now();
        // In the background the game stands still, and so does its picture.
        const bool stale = std::exchange(disturbed_, false) || application().windowFocused();
        renderer.drawsEveryFrame = stale && isVisible();
        engine.frame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        // Settings that the frame has just changed, such as the swap interval, take effect before
        // its swap.
        obeySettings();
        if (renderer.drawsEveryFrame) SDL_GL_SwapWindow(window_.get());

        // A late frame moves the schedule forward instead of causing a burst of short frames to
        // catch up. With a period of 16 ms and a last due time of 100, a frame that finishes at
        // 150 makes 150 the new due time, and the next is due at 166.
        due = std::max(due + framePeriod(), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

// Cases that return keep their event from the game's input; those that break, such as F11 or a
// click, still go on to the translation below.
void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return application().quit();
        case SDL_APP_LOWMEMORY: return application().lowMemory.emit();
        case SDL_WINDOWEVENT: return handle(event.window);
        case SDL_KEYDOWN:
            // Without the repeat test, holding the key would flip the mode back and forth.
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) toggleFullscreen();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Without a window manager, nothing else would give a lost focus back.
            application().setWindowFocused(true);
            break;
        default: break;
    }
    if (auto translated = toInputEvent(event, pixelsPerPoint_))
        input().push(std::move(*translated));
}

void Window::handle(const SDL_WindowEvent& event) {
    disturbed_ = true;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return measure();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return application().setWindowFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return application().setWindowFocused(false);
        default: break;
    }
}

void Window::toggleFullscreen() {
    // SDL's desktop fullscreen flag contains this bit too, so the test recognises both kinds.
    const bool fullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// On a high density display 1280 points may be 2560 pixels, which gives a ratio of 2. The lower
// bound of 1 keeps the screen from being empty and the division from meeting a zero.
void Window::measure() {
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
    screen().size = glm::max(pixels, 1);
    pixelsPerPoint_ = Vec2(screen().size) / Vec2(glm::max(points, 1));
}

bool Window::isVisible() const {
    return !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void Window::obeySettings() {
    screen().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    const bool typing = ui().focusedField() != nullptr;
    // SDL is called only when the wish and its present state differ, not on each frame.
    if (typing != bool(SDL_IsTextInputActive()))
        typing ? SDL_StartTextInput() : SDL_StopTextInput();

    const int interval = std::max(qualitySettings().vSyncCount, 0);
    // `swapInterval_` starts out empty, so the first call sets the interval whatever its value. If
    // SDL refuses it, `swapWaits_` stays false and the sleep in `run` alone sets the pace.
    if (std::exchange(swapInterval_, interval) != interval) {
        swapWaits_ = SDL_GL_SetSwapInterval(interval) == 0 && interval > 0;
    }
}

// The background rate comes before all else, then vertical sync, then the target rate, and with
// neither of those the display's own. A display that reports no rate counts as 60 Hz. At 60 Hz
// with a sync count of 1, a waiting swap gives 63 frames a second, a period of about 15.9 ms
// against the display's 16.7; a count of 2 gives 31.5.
Window::Clock::duration Window::framePeriod() const {
    SDL_DisplayMode display{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &display);
    double rate = display.refresh_rate > 0 ? display.refresh_rate : kAssumedRefreshRate;

    const QualitySettings& quality = qualitySettings();
    if (!application().windowFocused() || !isVisible()) {
        rate = kBackgroundFrameRate;
    } else if (quality.vSyncCount > 0) {
        // A little ahead of the display, so that the swap sets the pace wherever it really waits.
        rate *= (swapWaits_ ? 1.05 : 1) / quality.vSyncCount;
    } else if (quality.targetFrameRate > 0) {
        rate = quality.targetFrameRate;
    }
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));
}

} // namespace od

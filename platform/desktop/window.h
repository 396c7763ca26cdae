#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/engine/engine.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace od {

/// There is no display, or no OpenGL ES 3.0. The message is one line for the user.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class WindowMode {
    Windowed,
    Fullscreen,
    Offscreen, ///< Needs no display, and has exactly the screen's size.
};

/// The run's window, with the devices that feed it.
class Window {
public:
    /// Gives the run a window of the screen's size and a `Renderer` that draws into it. Throws
    /// `DisplayError`.
    static Window& open(WindowMode mode);

    explicit Window(WindowMode mode);

    /// Plays frames in real time until the application quits.
    void run(Engine& engine);
    /// Passes on what has happened since the last call.
    void pollEvents();

private:
    using Clock = std::chrono::steady_clock;

    /// The library's video subsystem.
    struct Video {
        explicit Video(WindowMode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void toggleFullscreen();
    void measure();
    bool isVisible() const;
    void obeySettings();
    Clock::duration framePeriod() const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    Vec2 pixelsPerPoint_{1};
    std::optional<int> swapInterval_;
    bool swapWaits_ = false;
    /// Whether anything has happened to the window since it was last drawn.
    bool disturbed_ = true;
};

} // namespace od

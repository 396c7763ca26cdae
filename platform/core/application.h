#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/core/run.h"

namespace od {

/// The program as the operating system sees it: in front or not, running or quitting.
class Application {
public:
    std::string productName;

    /// Components hear of focus through `onFocus`, after these listeners.
    Event<bool> focusChanged;
    Event<> lowMemory;

    /// False while the window is in the background or something covers the app. The game then
    /// stands still: no updates, game clocks, input or sound.
    bool hasFocus() const { return windowFocused_ && !covered_; }
    bool windowFocused() const { return windowFocused_; }
    void setWindowFocused(bool focused);
    /// Whether an outside service's full-screen view is up.
    void setCovered(bool covered);

    /// Ends the run once this frame is over.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

private:
    void changeFocus(bool& cause, bool value);

    bool windowFocused_ = true;
    bool covered_ = false;
    bool quitting_ = false;
};

inline Application& application() {
    return Run::get<Application>();
}

} // namespace od

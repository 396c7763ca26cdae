/*
 * Joins two causes, window focus and covering, into one state and emits focusChanged only when
 * that state changes; covering a window already in the background tells nobody.
 */
#include "platform/core/application.h"

namespace od {

void Application::setWindowFocused(bool focused) {
    changeFocus(windowFocused_, focused);
}

void Application::setCovered(bool covered) {
    changeFocus(covered_, covered);
}

void Application::changeFocus(bool& cause, bool value) {
    const bool before = hasFocus();
    cause = value;
    if (hasFocus() != before) focusChanged.emit(hasFocus());
}

} // namespace od

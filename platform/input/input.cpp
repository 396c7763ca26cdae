/*
 * Collects device events for a once-a-frame handover, and keeps named axes whose added amounts
 * last until the next handover.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace od {

float Input::axis(std::string_view name) const {
    const auto found = std::ranges::find(axes_, name, &NamedAxis::name);
    return found == axes_.end() ? 0 : found->value;
}

void Input::addToAxis(std::string_view name, float amount) {
    NamedAxis& named = axisNamed(name);
    named.value += amount;
    named.fleeting = true;
}

const std::vector<InputEvent>& Input::beginFrame() {
    for (NamedAxis& named : axes_) {
        if (named.fleeting) named.value = 0;
    }
    // The two lists trade places, so that neither is made anew each frame.
    handedOut_.clear();
    // Events pushed from now on go to the other list, so the returned one does not change under
    // its reader.
    std::swap(handedOut_, queue_);
    return handedOut_;
}

Input::NamedAxis& Input::axisNamed(std::string_view name) {
    const auto found = std::ranges::find(axes_, name, &NamedAxis::name);
    // A new name may move the list, so the reference holds only until the next one is added.
    return found == axes_.end() ? axes_.emplace_back(NamedAxis{std::string(name)}) : *found;
}

} // namespace od

#include "platform/input/input.h"

namespace od {

float Input::axis(std::string_view name) const {
    const auto found = axes_.find(name);
    return found == axes_.end() ? 0 : found->second.value;
}

void Input::addToAxis(std::string_view name, float amount) {
    NamedAxis& named = axisNamed(name);
    named = {named.value + amount, true};
}

std::vector<InputEvent> Input::beginFrame() {
    for (auto& [name, named] : axes_) {
        if (named.fleeting) named.value = 0;
    }
    return std::exchange(queue_, {});
}

Input::NamedAxis& Input::axisNamed(std::string_view name) {
    const auto found = axes_.find(name);
    return found == axes_.end() ? axes_[std::string(name)] : found->second;
}

} // namespace od

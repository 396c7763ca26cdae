#include "platform/animation/animator.h"

#include <stdexcept>

namespace od {

Clip& Animator::addState(const std::string& name, Clip clip) {
    Clip& added = clips_[name] = std::move(clip);
    if (firstState_.empty()) {
        firstState_ = name;
        enter(name, 0);
    }
    return added;
}

void Animator::addTransition(Transition transition) {
    if (!clips_.contains(transition.to) ||
        !(transition.from.empty() || clips_.contains(transition.from))) {
        throw std::invalid_argument(fmt::format(R"({} lacks the state "{}" or "{}")", describe(),
                                                transition.from, transition.to));
    }
    transitions_.push_back(std::move(transition));
}

void Animator::setTrigger(std::string_view name) {
    if (isLive()) triggers_.emplace_back(name);
}

void Animator::setFloat(std::string_view name, float value) {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        parameters_.emplace(name, value);
    } else {
        found->second = value;
    }
}

float Animator::getFloat(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::onEnable() {
    triggers_.clear();
    if (!firstState_.empty()) enter(firstState_, 0);
}

void Animator::animate() {
    const auto taken = std::ranges::find_if(transitions_, [this](auto& t) { return applies(t); });
    triggers_.clear();
    if (taken != transitions_.end()) enter(taken->to, taken->fade);
    advanceClip();
}

bool Animator::applies(const Transition& transition) const {
    if (transition.from.empty() ? state_ == transition.to : state_ != transition.from) return false;
    if (transition.when.empty()) return clipEnded();
    const bool triggered = std::ranges::find(triggers_, transition.when) != triggers_.end();
    return (triggered || getBool(transition.when)) == transition.value;
}

void Animator::enter(const std::string& state, float fade) {
    state_ = state;
    cue(&clips_.at(state), fade);
}

} // namespace od

/*
 * Chooses which state's clip to play from triggers, values and clip ends, and leaves the playing
 * to ClipPlayer. Routes and the trigger list point into the clip and parameter maps, which
 * std::map keeps valid as entries are added; erasing an entry would leave them dangling. States
 * must be added before the transitions that name them.
 */
#include "platform/animation/animator.h"

#include <stdexcept>

namespace od {

Clip& Animator::addState(const std::string& name, Clip clip) {
    // Adding a name again replaces the clip in place, so pointers already held to it stay valid.
    const auto added = clips_.insert_or_assign(name, std::move(clip)).first;
    if (firstState_.empty()) {
        firstState_ = name;
        enter(added, 0);
    }
    return added->second;
}

void Animator::addTransition(Transition transition) {
    const auto to = clips_.find(transition.to);
    const auto from = clips_.find(transition.from);
    if (to == clips_.end() || !(transition.from.empty() || from != clips_.end())) {
        throw std::invalid_argument(fmt::format(R"({} lacks the state "{}" or "{}")", describe(),
                                                transition.from, transition.to));
    }
    // A parameter that was never set reads as false, as this entry does until it is.
    const Parameter* when =
        transition.when.empty() ? nullptr : &parameters_.try_emplace(transition.when).first->second;
    // The order of adding is the priority, since animate() takes the first route that applies.
    routes_.push_back({.from = transition.from.empty() ? nullptr : &from->second,
                       .to = to,
                       .when = when,
                       .value = transition.value,
                       .fade = transition.fade});
}

void Animator::setTrigger(std::string_view name) {
    if (!isLive()) return;
    auto found = parameters_.find(name);
    if (found == parameters_.end()) found = parameters_.emplace(name, Parameter{}).first;
    if (!std::exchange(found->second.triggered, true)) triggered_.push_back(&found->second);
}

void Animator::setFloat(std::string_view name, float value) {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        parameters_.emplace(name, Parameter{.value = value});
    } else {
        found->second.value = value;
    }
}

float Animator::getFloat(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second.value;
}

void Animator::onEnable() {
    ClipPlayer::onEnable();
    dropTriggers();
    if (!firstState_.empty()) enter(clips_.find(firstState_), 0);
}

void Animator::animate() {
    const auto taken = std::ranges::find_if(routes_, [this](auto& r) { return applies(r); });
    // Triggers are cleared after the routes have read them but before the clip's events run, so a
    // trigger set by an event lasts into the next step.
    dropTriggers();
    if (taken != routes_.end()) enter(taken->to, taken->fade);
    advanceClip();
}

bool Animator::applies(const Route& route) const {
    // A route from any state skips its own target, or a bool that stays true would restart that
    // clip at each step.
    if (route.from ? stateClip_ != route.from : stateClip_ == &route.to->second) return false;
    if (!route.when) return clipEnded();
    // A value of 0.5 reads as true; with `value` false the route applies while the parameter is 0
    // and untriggered.
    return (route.when->triggered || route.when->value != 0) == route.value;
}

void Animator::enter(std::map<std::string, Clip>::iterator state, float fade) {
    state_ = state->first;
    stateClip_ = &state->second;
    cue(stateClip_, fade);
}

void Animator::dropTriggers() {
    for (Parameter* parameter : triggered_) parameter->triggered = false;
    triggered_.clear();
}

} // namespace od

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/animation/clip_player.h"

namespace od {

/// A state machine of clips. Each time it comes alive it starts its first state from the
/// beginning. Parameters keep their values while it is hidden; a trigger that no transition takes
/// in the next animation step is dropped.
class Animator : public ClipPlayer {
public:
    struct Transition {
        /// Empty for any state but `to`.
        std::string from;
        std::string to;
        /// A trigger, or a bool that must equal `value`. Empty for the end of the clip.
        std::string when;
        bool value = true;
        /// Seconds of cross-fade.
        float fade = 0;
    };

    /// Returns the state's clip, to add tracks and events to.
    Clip& addState(const std::string& name, Clip clip = {});
    /// Both states must exist. The first transition that applies is taken.
    void addTransition(Transition transition);

    const std::string& state() const { return state_; }

    void setTrigger(std::string_view name);
    void setBool(std::string_view name, bool value) { setFloat(name, value ? 1 : 0); }
    void setFloat(std::string_view name, float value);
    /// A parameter that was never set reads as false, or 0.
    bool getBool(std::string_view name) const { return getFloat(name) != 0; }
    float getFloat(std::string_view name) const;

private:
    struct Parameter {
        float value = 0;
        bool triggered = false;
    };
    /// A transition with its names looked up, so that a frame searches for none.
    struct Route {
        /// Null for any state but `to`.
        const Clip* from = nullptr;
        std::map<std::string, Clip>::iterator to;
        /// Null for the end of the clip.
        const Parameter* when = nullptr;
        bool value = true;
        float fade = 0;
    };

    void onEnable() override;
    void animate() override;
    bool applies(const Route& route) const;
    void enter(std::map<std::string, Clip>::iterator state, float fade);
    void dropTriggers();

    std::map<std::string, Clip> clips_;
    std::vector<Route> routes_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::vector<Parameter*> triggered_;
    std::string firstState_;
    std::string state_;
    const Clip* stateClip_ = nullptr;
};

} // namespace od

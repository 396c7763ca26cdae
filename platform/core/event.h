#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/callback.h"

namespace od {

/// A list of listeners, each of which lasts no longer than its owner.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void add(Tracked& owner, Callback callback) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
        listeners_.push_back({owner, std::move(callback)});
    }

    template <class Owner, class Result, class Class>
    void add(Owner& owner, Result (Class::*method)(Args...)) {
        add(owner, [&owner, method](Args... arguments) { (owner.*method)(arguments...); });
    }

    void remove(const Tracked& owner) {
        std::erase_if(listeners_,
                      [&](const Listener& listener) { return listener.owner.get() == &owner; });
    }

    void clear() { listeners_.clear(); }

    bool empty() const {
        return std::ranges::none_of(listeners_, [](const Listener& l) { return bool(l.owner); });
    }

    /// Calls, in order, those who were listening when it began; they may rewire the event.
    void emit(Args... arguments) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.owner) guarded(*listener.owner, [&] { listener.callback(arguments...); });
        }
    }

private:
    struct Listener {
        Handle<Tracked> owner;
        Callback callback;
    };

    std::vector<Listener> listeners_;
};

} // namespace od

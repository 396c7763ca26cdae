#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"

namespace od {

/// Two colliders in contact, or one inside the other's trigger.
struct Touch {
    Handle<Collider> first;
    Handle<Collider> second;
    bool isTrigger = false;
    /// As `first` feels them.
    std::vector<Contact> contacts;
};

/// By the serial numbers of the two colliders, so that notices come in the same order in every run.
using TouchSet = std::map<std::pair<int, int>, Touch>;

/// Remembers what touches what, and sends the enter, stay and exit notices.
class Touches {
public:
    void update(const TouchSet& present);
    void endAllOf(const Collider& collider);

private:
    template <class Predicate>
    void endIf(Predicate hasEnded);
    /// Tells the second collider, with the contacts as it feels them.
    void tellSecond(const Touch& touch, bool isNew);

    TouchSet known_;
    std::vector<Contact> flipped_;
};

} // namespace od

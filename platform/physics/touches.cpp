#include "platform/physics/touches.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace od {
namespace {

struct Notice {
    void (Component::*trigger)(Collider&);
    void (Component::*collision)(const Collision&);
};

constexpr Notice kEnter{&Component::onTriggerEnter, &Component::onCollisionEnter};
constexpr Notice kStay{&Component::onTriggerStay, &Component::onCollisionStay};
constexpr Notice kExit{&Component::onTriggerExit, &Component::onCollisionExit};

void tell(Collider& told, Collider& other, bool isTrigger, std::span<const Contact> contacts,
          const Notice& notice) {
    SceneObject& object = told.object();
    if (isTrigger) {
        object.notify(notice.trigger, other);
    } else {
        object.notify(notice.collision, Collision{other, contacts});
    }
}

void tellFirst(const Touch& touch, const Notice& notice) {
    tell(*touch.first, *touch.second, touch.isTrigger, touch.contacts, notice);
}

/// A known touch has no contacts, and the exit notice tells of none.
void sendExit(Handle<Collider> told, Handle<Collider> other, bool isTrigger) {
    if (!told->object().isShown()) return;
    const Handle<RigidBody> body = told->object().get<RigidBody>();
    if (body && !isTrigger) body->wake();
    tell(*told, *other, isTrigger, {}, kExit);
}

} // namespace

void Touches::update(const TouchSet& present) {
    endIf([&](const auto& known) {
        const auto found = present.find(known.first);
        return found == present.end() || found->second.isTrigger != known.second.isTrigger;
    });

    // Any notice may switch off a collider, which ends its touches there and then.
    for (const auto& [pair, touch] : present) {
        if (!touch.first->isLive() || !touch.second->isLive()) continue;
        const bool isNew =
            known_.try_emplace(pair, Touch{touch.first, touch.second, touch.isTrigger}).second;
        tellFirst(touch, isNew ? kEnter : kStay);
        if (known_.contains(pair)) tellSecond(touch, isNew);
    }
}

void Touches::tellSecond(const Touch& touch, bool isNew) {
    // No notice reads these after its call, and an exit notice, which may come inside it, has
    // none.
    flipped_.assign(touch.contacts.begin(), touch.contacts.end());
    for (Contact& contact : flipped_) contact.normal = -contact.normal;
    tell(*touch.second, *touch.first, touch.isTrigger, flipped_, isNew ? kEnter : kStay);
}

void Touches::endAllOf(const Collider& collider) {
    endIf([&](const auto& known) {
        return known.second.first.get() == &collider || known.second.second.get() == &collider;
    });
}

template <class Predicate>
void Touches::endIf(Predicate hasEnded) {
    // Searched anew each time: a notice may end others.
    for (auto ended = std::ranges::find_if(known_, hasEnded); ended != known_.end();
         ended = std::ranges::find_if(known_, hasEnded)) {
        const Touch touch = known_.extract(ended).mapped();
        sendExit(touch.first, touch.second, touch.isTrigger);
        sendExit(touch.second, touch.first, touch.isTrigger);
    }
}

} // namespace od

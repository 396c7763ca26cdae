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

void tellFirst(const Touch& touch, const Notice& notice) {
    SceneObject& object = touch.first->object();
    if (touch.isTrigger) {
        object.notify(notice.trigger, *touch.second);
    } else {
        object.notify(notice.collision, Collision{*touch.second, touch.contacts});
    }
}

Touch reversed(Touch touch) {
    std::swap(touch.first, touch.second);
    for (Contact& contact : touch.contacts) contact.normal = -contact.normal;
    return touch;
}

void sendExit(const Touch& touch) {
    if (!touch.first->object().isShown()) return;
    const Handle<RigidBody> body = touch.first->object().get<RigidBody>();
    if (body && !touch.isTrigger) body->wake();
    tellFirst(touch, kExit);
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
        const Notice& notice = isNew ? kEnter : kStay;
        tellFirst(touch, notice);
        if (known_.contains(pair)) tellFirst(reversed(touch), notice);
    }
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
        sendExit(touch);
        sendExit(reversed(touch));
    }
}

} // namespace od

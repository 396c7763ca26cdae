#include <array>

#include "platform/core/clocks.h"
#include "platform/render/camera.h"
#include "scenes/gameplay/office/rooms.h"

namespace od {
namespace {

/// On a head: turns it from its animated pose towards a viewer who comes near, from the front.
class Glance : public Component {
    static constexpr float kNoticeDistance = 4;
    static constexpr float kWidestTurn = 70;
    static constexpr float kEyesAboveNeck = 0.16f;

    void onLateUpdate() override {
        const SceneObject& body = *object().parent();
        const Vec3 toViewer = body.toLocal(Camera::main()->object().position()) -
                              object().localPosition() - kUp * kEyesAboveNeck;
        const bool notices = glm::length(toViewer) < kNoticeDistance &&
                             angleBetween(toViewer, kForward) < kWidestTurn;
        if (notices) towardsViewer_ = lookAlong(toViewer);
        attention_ = moveTowards(attention_, notices ? 1 : 0, 2 * deltaTime());
        // Unnoticed, the head keeps the pose that its clip gave it.
        if (attention_ == 0) return;
        object().setLocalRotation(blend(object().localRotation(), towardsViewer_,
                                        0.85f * eased(Ease::InOutSine, attention_)));
    }

    Quat towardsViewer_ = kNoRotation;
    float attention_ = 0;
};

struct Person {
    std::string_view prop;
    /// Seconds, which differ so that no two people move in step.
    float lookAround;
    float handBeat;
    /// How the right forearm swings with each beat; the left does so in between.
    Vec3 handSwing;
};

constexpr Vec3 kTyping{-5, 0, 0};
constexpr Vec3 kStirring{-6, 12, 0};
constexpr std::array kPeople{
    Person{"Receptionist", 7.3f, 0.42f, kTyping}, Person{"Manager", 9.1f, 0.6f, kTyping},
    Person{"Colleague1", 8.2f, 0.31f, kTyping},   Person{"Colleague2", 10.7f, 0.37f, kTyping},
    Person{"Colleague3", 6.4f, 0.34f, kTyping},   Person{"Cook", 7.9f, 1.3f, kStirring},
};

void addPerson(const Person& person) {
    SceneObject& body = addProp(person.prop);
    const float beat = person.handBeat;
    const Vec3 swing = person.handSwing;
    playWhenShown(body, Clip::looping(beat))
        .turn(partOf(body, "armRight"), {{0, Vec3(0)}, {beat / 2, swing}, {beat, Vec3(0)}})
        .turn(partOf(body, "armLeft"), {{0, swing}, {beat / 2, Vec3(0)}, {beat, swing}});

    SceneObject& head = partOf(body, "head");
    const float round = person.lookAround;
    playWhenShown(head, Clip::looping(round))
        .turn(head, {{0, {6, 0, 0}},
                     {round * 0.2f, {9, -7, 1}},
                     {round * 0.45f, {5, 6, -2}},
                     {round * 0.6f, {8, 2, 0}},
                     {round * 0.7f, {-2, 20, 3}},
                     {round * 0.85f, {0, 17, 2}},
                     {round, {6, 0, 0}}});
    head.add<Glance>();
}

} // namespace

void addPeople() {
    for (const Person& person : kPeople) addPerson(person);
}

} // namespace od

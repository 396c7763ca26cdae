/*
 * Answers what a player could see, press or aim at right now, reading the live world and keeping
 * no state. The searches for buttons share isUsable() as their test and give an empty Element when
 * nothing fits. For aiming, pointsOn() offers points on tagged objects, and firstInSight() picks
 * the first that rays reach even with a small error.
 */
#include "tools/playtest/sight.h"

#include "game/interaction/player_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/player/zelko_cam.h"
#include "game/progress/day_end_controller.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/ui.h"

namespace od {
namespace {

constexpr float kSteepestLook = 60;
constexpr float kAimError = 1.5f;

bool rayFinds(std::string_view tag, Vec3 eye, Vec3 angles, float reach) {
    // What the ray hits must carry the tag itself, so an object in front of the target hides it.
    const auto hit = physics().raycast({eye, fromEuler(angles) * kForward}, reach);
    return hit && hit->collider->object().tag == tag;
}

} // namespace

bool isAtWork() {
    return ObjectiveManager::instance && ObjectiveManager::instance->levelNum > 0;
}

bool isDayOver() {
    // isAtWork() comes first, so the day-end panel is not looked up outside a day.
    return isAtWork() && DayEndController::instance->dayEndPanel->isShown();
}

bool isUsable(Element element) {
    if (!element || !element->isShown()) return false;
    const auto button = element->get<Button>();
    // An element without a button, such as a text field, can be usable too if the UI can reach it.
    return (!button || button->interactable) && ui().canReach(*element);
}

Element firstUsable(std::initializer_list<Element> elements) {
    const auto* found = std::ranges::find_if(elements, isUsable);
    return found == elements.end() ? Element() : *found;
}

// The first match in the world's order wins, so the order of the names gives no priority, unlike
// in firstUsable().
Element usableNamed(std::initializer_list<std::string_view> names) {
    for (const auto& object : world().objects()) {
        if (object->isShown() && std::ranges::count(names, object->name) > 0 && isUsable(*object)) {
            return *object;
        }
    }
    return {};
}

Element usableWithin(Element panel, std::string_view prefix) {
    // A hidden panel ends the search of its whole branch. The panel itself must not be null.
    if (!panel->isShown()) return {};
    if (panel->name.starts_with(prefix) && panel->get<Button>() && isUsable(panel)) return panel;
    for (SceneObject* child : panel->children()) {
        if (const Element found = usableWithin(child, prefix)) return found;
    }
    return {};
}

Element offeredAction() {
    const PlayerController& controls = *PlayerController::instance;
    // The tap button wins if both can be used.
    return firstUsable({controls.ClickButton->object(), controls.holdButton->object()});
}

std::vector<Element> usableButtons() {
    std::vector<Element> buttons;
    for (const auto& object : world().objects()) {
        if (object->isShown() && object->get<Button>() && isUsable(*object)) {
            buttons.emplace_back(*object);
        }
    }
    return buttons;
}

Vec3 eyePosition() {
    return PlayerController::instance->zelko_Cam->object().position();
}

std::vector<Vec3> pointsOn(std::string_view tag) {
    // Shares of the box's size, with the centre first so that it is preferred. The faces lie at
    // 0.5, so 0.3 stays inside: in a box 2 wide the side points are 0.6 from the centre.
    constexpr std::array kShares{Vec3(0),           Vec3(0, 0.3f, 0), Vec3(0.3f, 0, 0),
                                 Vec3(-0.3f, 0, 0), Vec3(0, 0, 0.3f), Vec3(0, 0, -0.3f)};
    std::vector<Vec3> points;
    for (const auto& object : world().objects()) {
        if (object->tag != tag) continue;
        object->forEach<BoxCollider>([&](const BoxCollider& box) {
            if (!box.isLive()) return;
            for (const Vec3& share : kShares) {
                points.push_back(object->toWorld(box.center() + box.size() * share));
            }
        });
    }
    return points;
}

std::optional<Vec3> firstInSight(const std::vector<Vec3>& points, std::string_view tag, Vec3 eye,
                                 float reach) {
    constexpr std::array kErrors{Vec3(1, 1, 0), Vec3(-1, -1, 0), Vec3(1, -1, 0), Vec3(-1, 1, 0)};
    for (const Vec3& point : points) {
        if (glm::distance(eye, point) > reach) continue;
        const Vec3 aim = toEuler(lookAlong(point - eye));
        // The difference from 0 wraps the angle, so a pitch of 350 counts as 10 and not as too
        // steep.
        if (std::abs(deltaAngle(0, aim.x)) > kSteepestLook) continue;
        const auto finds = [&](Vec3 error) {
            return rayFinds(tag, eye, aim + error * kAimError, reach);
        };
        // All four rays, each off by the aim error in both angles, must find the tag. A point seen
        // only through a narrow gap is passed over, as a slightly wrong aim would miss it.
        if (std::ranges::all_of(kErrors, finds)) return point;
    }
    return std::nullopt;
}

} // namespace od

/*
 * Steers the player with the left thumb on the stick and the right on the look pad. Walking
 * errands get a route from plan_ and hand it to follow with a test for arrival, which is asked
 * again each frame. The loops also watch canWalk, and both thumbs are lifted once they end.
 */
#include "tools/playtest/walker.h"

#include "game/interaction/player_controller.h"
#include "game/player/zelko_cam.h"
#include "platform/physics/physics.h"

namespace od {
namespace {

/// A route ends nearer than the walk needs to, so that the walk always gets there.
constexpr float kPlannedReach = 1.7f;
constexpr float kReach = 2;
constexpr float kLookAhead = 0.45f;
constexpr double kStuckAfter = 2;
constexpr float kTurnGain = 8;
constexpr float kFastestTurn = 300;

Vec3 viewAngles() {
    return PlayerController::instance->zelko_Cam->object().euler();
}

Spot standingSpot() {
    return spotUnder(PlayerController::instance->player->position());
}

bool touches(Handle<Collider> volume, Spot spot, float radius) {
    const auto met = physics().overlapSphere(above(spot, 1), radius, {.layers = LayerMask::all()});
    return std::ranges::count(met, volume) > 0;
}

} // namespace

Routine Walker::approach(std::string tag) {
    const std::vector<Vec3> points = pointsOn(tag);
    if (points.empty()) co_return;
    co_await walkUpTo(points, tag);
    if (!canWalk()) co_return;
    if (const auto point = firstInSight(points, tag, eyePosition(), kReach)) co_await face(*point);
}

Routine Walker::walkUpTo(const std::vector<Vec3>& points, const std::string& tag) {
    const auto isViewpoint = [&](Spot spot) {
        return firstInSight(points, tag, above(spot, eyePosition().y), kPlannedReach).has_value();
    };
    // The arrival test copies points and tag because it runs on later frames, after this function
    // has returned.
    return follow(plan_.route(standingSpot(), spotUnder(points.front()), isViewpoint),
                  [=] { return firstInSight(points, tag, eyePosition(), kReach).has_value(); });
}

Routine Walker::cross(Handle<Collider> volume) {
    // Decided once, as the answer changes on the way. The radius lies between those for arrival,
    // 0.25 entering and 0.35 leaving.
    const bool leaving = touches(volume, standingSpot(), 0.3f);
    const auto isAcross = [=](Spot spot, float margin) {
        return leaving ? !touches(volume, spot, 0.35f + margin)
                       : touches(volume, spot, 0.25f - margin);
    };
    const Spot towards = leaving ? standingSpot() : spotUnder(volume->object().position());
    // The margin plans further than the walk must go: entering aims for radius 0.05 and ends at
    // 0.25, leaving aims for 0.55 and ends at 0.35.
    return follow(
        plan_.route(standingSpot(), towards, [&](Spot spot) { return isAcross(spot, 0.2f); }),
        [=] { return isAcross(standingSpot(), 0); });
}

Routine Walker::wander(double seconds) {
    const Vec2 push = normalizedOrZero(random_.insideUnitCircle());
    const Vec2 turn = random_.insideUnitCircle() * Vec2(120, 20);
    for (const Deadline end(seconds); !end.hasPassed() && canWalk();) {
        left_.pushStick(push);
        right_.dragView(turn * clocks().unscaledDeltaTime());
        co_await nextFrame();
    }
    stop();
}

void Walker::stop() {
    left_.lift();
    right_.lift();
}

Routine Walker::follow(std::vector<Spot> route, std::function<bool()> isThere) {
    std::size_t next = 0;
    for (Deadline stuck(kStuckAfter); canWalk() && !isThere();) {
        if (route.empty() || stuck.hasPassed()) {
            // The door stays shut on somebody who turns back in it, until they step away.
            stop();
            plan_.forget();
            co_await wander(random_.range(0.4f, 1.2f));
            break;
        }
        // One frame may pass several waypoints, and each renews the deadline. The last is never
        // passed, so the final stretch has no renewal.
        while (next + 1 < route.size() && glm::distance(standingSpot(), route[next]) < kLookAhead) {
            ++next;
            stuck = Deadline(kStuckAfter);
        }
        stepTowards(route[next]);
        turnTowards(above(route[std::min(next + 4, route.size() - 1)], eyePosition().y - 0.2f));
        co_await nextFrame();
    }
    stop();
    co_await linger(0.15);
}

Routine Walker::face(Vec3 point) {
    // The condition itself does the turning; the gap it tests is from before that frame's drag.
    for (const Deadline end(3); !end.hasPassed() && canWalk() && turnTowards(point) > 0.5f;) {
        co_await nextFrame();
    }
    stop();
}

float Walker::turnTowards(Vec3 point) {
    const Vec3 aim = toEuler(lookAlong(point - eyePosition()));
    const Vec2 gap(deltaAngle(viewAngles().y, aim.y), deltaAngle(viewAngles().x, aim.x));
    const Vec2 speed = glm::clamp(gap * kTurnGain, -kFastestTurn, kFastestTurn);
    right_.dragView(speed * clocks().unscaledDeltaTime());
    return glm::length(gap);
}

void Walker::stepTowards(Spot spot) {
    const Vec3 way = above(normalizedOrZero(spot - standingSpot()), 0);
    // Undoing the view's yaw makes the direction relative to the view, so walking holds its course
    // while the other thumb turns.
    left_.pushStick(spotUnder(fromEuler({0, -viewAngles().y, 0}) * way));
}

} // namespace od

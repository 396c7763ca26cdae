#pragma once

#include "platform/audio/audio.h"
#include "scenes/gameplay/player_rig.h"
#include "tests/support/boxes.h"
#include "tests/support/player_input.h"

namespace od {

/// The office's player at the origin of a bare floor, facing +Z. No frame has run yet, so a test
/// may still change its settings.
class PlayerTest : public WithInput<> {
protected:
    PlayerTest() { placePlayer(); }

    void restartAt(double frameRate) {
        framesPerSecond = frameRate;
        relaunch();
        placePlayer();
    }

    static void pushStick(Vec2 push) {
        input().setAxis("Horizontal", push.x);
        input().setAxis("Vertical", push.y);
    }

    /// One frame of the look axes.
    void dragLook(Vec2 amount) {
        input().setAxis("Mouse X", amount.x);
        input().setAxis("Mouse Y", amount.y);
        runFrames();
        input().setAxis("Mouse X", 0);
        input().setAxis("Mouse Y", 0);
    }

    /// Runs frames for that long, and calls `check` after each.
    void watchFor(Duration duration, const Action& check) {
        for (int left = roundToInt(duration.count() * framesPerSecond); left > 0; --left) {
            runFrames();
            check();
        }
    }

    Vec3 feet() const { return body->position() - kUp * kPlayerOriginHeight * body->scale().y; }
    void putFeetAt(Vec3 point) { body->setPosition(point + kUp * kPlayerOriginHeight); }

    static constexpr std::array kFrameRates{20.0, 30.0, 60.0, 144.0};

    Handle<SceneObject> floor;
    Handle<SceneObject> body;
    Handle<SceneObject> eyes;
    Handle<Zelko_PlayerMovement> movement;
    Handle<Zelko_Cam> look;

private:
    void placePlayer() {
        floor = addFloor().object();
        const PlayerRig rig = addPlayerRig({});
        body = rig.body;
        eyes = rig.eyes;
        movement = rig.movement;
        look = rig.look;
    }
};

} // namespace od

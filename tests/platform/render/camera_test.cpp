/*
 * Checks how screen points turn into rays and back, and how a director moves the real camera
 * between virtual ones. The tests hide and show virtual cameras or change their priority, run
 * frames, and then read the pose that the director has given to the eye. The fixture starts with
 * the player's view live and a linear blend of one second, so positions halfway are plain means.
 */
#include "platform/render/camera.h"

#include "platform/render/camera_director.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

class Cameras : public EngineTest {
protected:
    // Runs after the members below have been made. The laptop is hidden before the first frame, so
    // the director settles on the player with no blend under way.
    Cameras() {
        laptop.object().hide();
        laptop.object().setPose({{10, 0, 0}, fromEuler({0, 90, 0})});
        laptop.fieldOfView = 40;
        player.object().setPosition({0, 0, 2});
        director.defaultBlend = {BlendStyle::Linear, 1};
        runFrames();
    }

    // No frame runs between the two calls, so the director sees the finished switch.
    void switchTo(VirtualCamera& shown, VirtualCamera& hidden) {
        hidden.object().hide();
        shown.object().show();
    }

    // Declared before the camera and the director, which are added to it as the members are made
    // in this order.
    SceneObject& eye = createObject("Eye");
    Camera& camera = eye.add<Camera>();
    CameraDirector& director = eye.add<CameraDirector>();
    VirtualCamera& laptop = createObject("Laptop").add<VirtualCamera>();
    VirtualCamera& player = createObject("Player").add<VirtualCamera>();
};

TEST_F(Cameras, RaysAndScreenPointsAgree) {
    // No frame follows, since the director would put the eye back at the player's view.
    eye.setPose({{1, 2, 3}, fromEuler({0, 90, 0})});
    EXPECT_THAT(camera.rayThrough({640, 360}).direction, IsNear(kRight));
    // The top middle of the screen, 30 degrees up: y grows upwards and the vertical field of view
    // is 60.
    EXPECT_THAT(camera.rayThrough({640, 720}).direction, IsNear(Vec3(0.866f, 0.5f, 0)));

    const Ray ray = camera.rayThrough({1000, 100});
    EXPECT_LT(ray.direction.z, 0);
    EXPECT_THAT(camera.toScreen(ray.origin + ray.direction * 5.0f),
                ::testing::Optional(IsNear(Vec2(1000, 100), 0.01f)));
    // A point behind the camera has no place on the screen.
    EXPECT_FALSE(camera.toScreen(ray.origin - ray.direction));
}

TEST_F(Cameras, ABlendStartsFromTheViewAsItIsEvenWhenInterrupted) {
    EXPECT_THAT(eye.position(), IsNear(Vec3(0, 0, 2)));

    switchTo(laptop, player);
    runFor(0.5s);
    // Half of the way from (0, 0, 2) to (10, 0, 0); the field of view is halfway from 60 to 40.
    EXPECT_THAT(eye.position(), IsNear(Vec3(5, 0, 1)));
    EXPECT_NEAR(eye.euler().y, 45, 0.01);
    EXPECT_NEAR(camera.fieldOfView, 50, 0.01);

    switchTo(player, laptop);
    runFor(0.5s);
    // The new blend starts at the interrupted view (5, 0, 1), not at the laptop, and takes its
    // full second.
    EXPECT_THAT(eye.position(), IsNear(Vec3(2.5f, 0, 1.5f)));
    runFor(0.5s);
    EXPECT_FALSE(director.isBlending());
    EXPECT_THAT(eye.position(), IsNear(Vec3(0, 0, 2)));
}

TEST_F(Cameras, ATimeOfZeroCutsButSparesABlendUnderWay) {
    switchTo(laptop, player);
    runFrames();
    // Set while a blend is running: that blend keeps the time it began with, or the eye would jump
    // to x 10.
    director.defaultBlend.time = 0;
    runFrames();
    EXPECT_LT(eye.position().x, 1);

    switchTo(player, laptop);
    runFrames();
    EXPECT_THAT(eye.position(), IsNear(Vec3(0, 0, 2)));
}

TEST_F(Cameras, PriorityDecidesAndTheViewStaysWhenNoneIsShown) {
    laptop.priority = player.priority - 1;
    laptop.object().show();
    runFrames();
    EXPECT_EQ(director.activeCamera().get(), &player);

    // At equal priority the laptop, shown after the player, takes over; the second lets the blend
    // finish.
    laptop.priority = player.priority;
    runFor(1s);
    laptop.object().destroy();
    player.object().hide();
    runFor(1s);
    EXPECT_THAT(eye.position(), IsNear(Vec3(10, 0, 0)));
}

} // namespace
} // namespace od

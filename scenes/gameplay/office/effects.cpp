/*
 * Makes the office's visual effects: sparkles and smoke from particle systems, and steam from a
 * few animated sprites. The particle effects share a hidden emitter that points upwards and differ
 * in their settings. The steam is attached to a part of the cup, where an animator holds the
 * wisps, each with a clip that plays when it is shown.
 */
#include "scenes/gameplay/office/effects.h"

#include "game/props/coffee_smoke_animator.h"
#include "scenes/gameplay/office/stage.h"

namespace od {
namespace {

ParticleSystem& addFountain(SceneObject& parent, std::string name) {
    SceneObject& fountain = addHiddenChild(parent, std::move(name));
    // A turn of -90 degrees about x points the local z axis straight up.
    fountain.setEuler({-90, 0, 0});
    return fountain.add<ParticleSystem>();
}

SceneObject& addWisp(SceneObject& steam, float drift, float lifetime) {
    SpriteRenderer& wisp = addSprite(steam, "Wisp", {0.06f, 0.08f}, kClear);
    wisp.texture = shapeTexture(SpriteShape::Puff);
    wisp.billboard = true;

    SceneObject& object = wisp.object();
    object.hide();
    // With a lifetime of 0.9 seconds, the wisp fades in to 0.6 by 0.3 seconds and is clear again
    // at the end, so it neither pops up nor vanishes suddenly. It rises by 0.08 and swells as it
    // goes.
    playWhenShown(object, Clip(lifetime))
        .move(object, {{0, Vec3(0)}, {lifetime, {drift, 0.08f, 0}, Ease::Linear}})
        .scale(object, {{0, Vec3(0.6f)}, {lifetime, Vec3(1.3f), Ease::OutSine}})
        .drive(wisp, {{0, 0}, {lifetime / 3, 0.6f}, {lifetime, 0}},
               [&wisp](float alpha) { wisp.color = kWhite.withAlpha(alpha); });
    return object;
}

} // namespace

SceneObject& addSparkles(SceneObject& parent, Color color, float radius) {
    ParticleSystem& glints = addFountain(parent, "Sparkles");
    glints.shape = SpriteShape::Sparkle;
    glints.duration = 0.7f;
    // The burst and the rate both grow with the radius: at 0.5, the burst is 25 glints and the
    // rate 65.
    glints.burst = roundToInt(50 * radius);
    glints.rate = 130 * radius;
    glints.radius = radius;
    glints.coneAngle = 70;
    glints.speed = {0.15f, 0.55f};
    glints.lifetime = {0.5f, 0.8f};
    glints.size = {0.12f, 0.26f};
    glints.sizeOverLife = {{0, 0}, {0.25f, 1, Ease::OutBack}, {1, 0}};
    glints.colorOverLife = {{0, kWhite}, {0.35f, color}};
    return glints.object();
}

SceneObject& addSmoke(SceneObject& parent) {
    constexpr Color kSoot = Color::hex(0x3C3F48);
    constexpr Color kAsh = Color::hex(0x9A9CA4);
    ParticleSystem& smoke = addFountain(parent, "Smoke");
    smoke.shape = SpriteShape::Puff;
    smoke.looping = true;
    smoke.rate = 11;
    smoke.radius = 0.1f;
    smoke.coneAngle = 20;
    smoke.speed = {0.3f, 0.5f};
    // Negative, so that the smoke is carried upwards instead of falling.
    smoke.gravity = -0.1f;
    smoke.lifetime = {1.4f, 2};
    smoke.size = {0.3f, 0.45f};
    smoke.sizeOverLife = {{0, 0.35f}, {1, 1.2f, Ease::OutSine}};
    // Starts and ends fully clear, which hides the moments when a puff is born and dies. In
    // between, it pales from soot to ash.
    smoke.colorOverLife = {
        {0, kSoot.withAlpha(0)}, {0.12f, kSoot.withAlpha(0.85f)}, {1, kAsh.withAlpha(0)}};
    return smoke.object();
}

SceneObject& addSteam(SceneObject& cup) {
    // The cup must have a part called "steam", which the wisps hang from.
    SceneObject& steam = partOf(cup, "steam");
    auto& puffs = steam.add<CoffeeSmokeAnimator>();
    puffs.activeTime = 0.9f;
    puffs.smokeObjects.clear();
    // Each wisp drifts its own way: one left, one right and one straight up. They live exactly as
    // long as the animator's active time, which therefore has to be set before this loop.
    for (const float drift : {-0.015f, 0.02f, 0.0f}) {
        puffs.smokeObjects.emplace_back(addWisp(steam, drift, puffs.activeTime));
    }
    return steam;
}

SpriteRenderer& addSprite(SceneObject& parent, std::string name, Vec2 size, Color color) {
    auto& sprite = parent.addChild(std::move(name)).add<SpriteRenderer>();
    sprite.size = size;
    sprite.color = color;
    return sprite;
}

} // namespace od

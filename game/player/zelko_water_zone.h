#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/render/environment.h"
#include "platform/scene/scene_object.h"

namespace od {

class Zelko_Cam;
class Zelko_PlayerMovement;

/// On a trigger: a body of water. It makes the player swim and float, dresses the view under the
/// surface, and splashes. It owns the scene's fog from its first frame on.
class Zelko_WaterZone : public Component {
public:
    /// Carries the `Zelko_Cam`.
    Handle<SceneObject> playerCamera;
    /// Carries the two under-water image effects.
    Handle<SceneObject> imageEffectsCamera;
    Handle<SceneObject> waterPlane;
    /// Turns the plane over while it is seen from below.
    bool flipPlane = true;

    Color fogColor = Color::hex(0x00C0FF, 106 / 255.0f);
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.2f;

    bool useWaterSplashesAndRipples = true;
    /// A squared speed.
    float magnitudeOfVelocityToInstantiateWaterEnterSplash = 10;
    /// Templates, which may be hidden.
    Handle<SceneObject> waterEnterSplash;
    Handle<SceneObject> waterStaticRipple;
    Handle<SceneObject> waterMovementSplash;
    /// At 0, an effect lasts a second longer than its particles' duration.
    float waterEnterSplashEffectDestroyTime = 0;
    float waterStaticRippleEffectDestroyTime = 0;
    float waterMovementSplashEffectDestroyTime = 0;

    bool useWaterSoundEffects = true;
    float audioVolume = 0.7f;
    Sound waterEnterSound;
    Sound waterExitSound;
    Sound playerUnderWaterSoundEffect;
    std::vector<Sound> playerWaterMovementSoundOnWaterSurface;
    float timeToReapeatPlayerMovementSound = 0.4f;

    bool isUnderWater = false;

private:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    /// The player, unless it is unknown or a spectator.
    Handle<Zelko_PlayerMovement> walker() const;
    void floatPlayer();
    void submerge();
    void surface();
    void emerge();
    void stirSurface();
    void setImageEffects(bool on);
    void turnPlane(bool over);
    void playAtPlayer(const Sound& sound);

    void keepRepeating(std::string_view name, float interval, void (Zelko_WaterZone::*action)());
    void stopRepeating(std::initializer_list<std::string_view> names);
    void InstantiateWaterStaticRipple();
    void InstantiateWaterMovementSplash();
    void PlayerMovementSound();
    void spawnOnSurface(Handle<SceneObject> effect, float lifetime);

    Handle<Zelko_PlayerMovement> player_;
    Handle<Zelko_Cam> camera_;
    Handle<AudioSource> source_;
    Fog dryFog_;
    float floatingV_ = 0;
    bool playerInside_ = false;
    bool underWaterSoundPlaying_ = false;
    bool usedImageEffects_ = false;
};

} // namespace od

#pragma once

#include <span>

#include "platform/animation/curve.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite_shape.h"

namespace od {

/// Throws small pictures along its object's forward; they then fly freely in the world, whatever
/// the object's scale. It starts afresh each time it is shown, and counts scaled game time.
class ParticleSystem : public Drawable {
public:
    struct Range {
        float low;
        float high;
    };

    /// Seconds of emission. With `looping` it then begins again, burst and all.
    float duration = 1;
    bool looping = false;
    /// Particles a second, and particles at once at the beginning.
    float rate = 0;
    int burst = 0;

    /// They start within this distance of the object, up to this many degrees off its forward.
    float radius = 0;
    float coneAngle = 15;
    Range speed{1, 1};
    Range lifetime{1, 1};
    Range size{0.1f, 0.1f};
    /// Downward, in metres a second squared; smoke takes a negative one.
    float gravity = 0;

    SpriteShape shape = SpriteShape::Disc;
    /// Both run over a particle's life, from 0 to 1.
    Curve sizeOverLife{{0, 1}};
    Keyframes<Color> colorOverLife{{0, kWhite}};

    /// Whether a particle ends at the first collider it meets, with an `onParticleCollision`.
    bool collides = false;

    /// Begins the emission again. Particles in flight carry on, as they do after `stop`.
    void play();
    void stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    std::size_t particleCount() const { return particles_.size(); }

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float lifetime;
        float age = 0;
    };

    void onEnable() override;
    void onLateUpdate() override;
    void collect(Quat viewRotation, std::vector<MeshDraw>& draws) override;
    std::unique_ptr<Component> copy() const override;

    void emitFor(float seconds);
    Particle spawn();
    /// Moves each of them on by `seconds`, and ends those that meet a collider on the way.
    void fly(std::span<Particle> flock, float seconds);

    std::vector<Particle> particles_;
    std::vector<Handle<SceneObject>> hits_;
    // Kept from frame to frame for their memory.
    std::vector<Ray> paths_;
    std::vector<float> reaches_;
    std::vector<std::optional<CastHit>> found_;
    /// The hits being told, apart from those that the telling may cause.
    std::vector<Handle<SceneObject>> telling_;
    /// Its own, so that effects leave the game's random numbers alone.
    Random random_{1};
    float time_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    Mesh mesh_;
    Material material_{.unlit = true, .transparent = true, .doubleSided = true};
};

} // namespace od

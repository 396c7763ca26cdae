/*
 * Simulates particles on the processor and draws them all as one mesh. Each late update moves the
 * particles in flight, emits new ones, removes those whose age has reached their lifetime, and
 * then reports collisions. `fly` serves both old and new particles and gathers hits in `hits_`,
 * while `owed_` carries unfinished emission from one frame to the next. `collect` rebuilds the
 * mesh from whatever is then alive.
 */
#include "platform/render/particle_system.h"

#include "platform/core/clocks.h"
#include "platform/physics/physics.h"

namespace od {
namespace {

/// A particle that came to rest on a surface would start its next cast inside, and fall through.
constexpr float kParticleSkin = 0.02f;

} // namespace

void ParticleSystem::play() {
    emitting_ = true;
    time_ = 0;
    // Set, not added, so a restart drops any fraction still owed. The burst itself appears at the
    // next late update.
    owed_ = float(burst);
}

void ParticleSystem::onEnable() {
    Drawable::onEnable();
    particles_.clear();
    // A copied system brings its source's random state along, so other numbers are mixed in to set
    // their streams apart.
    random_ = Random(random_.bits() + clocks().frameCount() + live().size());
    play();
}

void ParticleSystem::onLateUpdate() {
    const float seconds = deltaTime();
    // Before emission, since `emitFor` moves the new particles itself and they would otherwise
    // move twice in their first frame.
    fly(particles_, seconds);
    if (emitting_) emitFor(seconds);
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // Last, since a listener may hide or restart this system.
    telling_.clear();
    std::swap(telling_, hits_);
    for (const Handle<SceneObject> hit : telling_) {
        object().notify(&Component::onParticleCollision, *hit);
    }
}

void ParticleSystem::emitFor(float seconds) {
    // Fractions carry over: a rate of 10 at 0.016 seconds owes 0.16 a frame, so a particle comes
    // every sixth or seventh frame. Without looping, the last frame counts only the time left.
    owed_ += rate * (looping ? seconds : std::min(seconds, duration - time_));
    for (; owed_ >= 1; --owed_) {
        // Spread over the frame, so that a stream does not come in clumps at a low frame rate.
        fly(std::span(&particles_.emplace_back(spawn()), 1), seconds * random_.value());
    }

    time_ += seconds;
    if (time_ < duration) return;
    emitting_ = looping;
    time_ = wrap(time_, duration);
    // Without looping this is never spent, as emission has ended and `play` sets the amount anew.
    owed_ += float(burst);
}

ParticleSystem::Particle ParticleSystem::spawn() {
    const auto pick = [this](Range range) { return random_.range(range.low, range.high); };
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap
    // instead of crowding them at its middle.
    const float along = random_.range(std::cos(glm::radians(coneAngle)), 1.0f);
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = random_.range(0.0f, 2 * kPi);
    const Vec3 direction(across * std::cos(turn), across * std::sin(turn), along);
    // Volume grows with the cube of the distance, so the cube root fills the ball evenly: 0.125
    // gives half the radius.
    const float offset = radius * std::cbrt(random_.value());
    return {.position = object().position() + random_.onUnitSphere() * offset,
            .velocity = object().rotation() * direction * pick(speed),
            .size = pick(size),
            .lifetime = pick(lifetime)};
}

void ParticleSystem::fly(std::span<Particle> flock, float seconds) {
    const Vec3 pull = kDown * gravity * seconds;
    const auto stepOf = [&](const Particle& particle) {
        // Half the change in speed makes the step exact under constant gravity at any frame rate:
        // from rest, 10 over 0.1 seconds moves 0.05.
        return (particle.velocity + pull / 2.0f) * seconds;
    };
    if (collides) {
        paths_.clear();
        reaches_.clear();
        for (const Particle& particle : flock) {
            const Vec3 step = stepOf(particle);
            paths_.push_back({particle.position, normalizedOrZero(step)});
            reaches_.push_back(glm::length(step) + kParticleSkin);
        }
        physics().raycasts(paths_, reaches_, {.triggers = false}, found_);
    }
    // Rays were added in the flock's order, so `found_[i]` belongs to `flock[i]`.
    for (std::size_t i = 0; i < flock.size(); ++i) {
        Particle& particle = flock[i];
        const Vec3 step = stepOf(particle);
        particle.age += seconds;
        if (collides && found_[i]) {
            hits_.emplace_back(found_[i]->collider->object());
            // Marks it for removal in `onLateUpdate`, which erases by age once all flying is done.
            particle.age = particle.lifetime;
        }
        particle.position += step;
        particle.velocity += pull;
    }
}

void ParticleSystem::collect(Quat viewRotation, std::vector<MeshDraw>& draws) {
    if (particles_.empty()) return;

    const auto quad = Mesh::quad();
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float across = particle.size * sizeOverLife.at(life);
        const Color32 color = toColor32(colorOverLife.at(life));
        // Added before this particle's corners, while the vertex count is still the number of its
        // first corner.
        for (const std::uint32_t index : quad->indices())
            indices.push_back(vertices.size() + index);
        for (MeshVertex corner : quad->vertices()) {
            // Corners are placed in the world and turned to the camera here, which is why the draw
            // below takes an identity matrix.
            corner.position = particle.position + viewRotation * corner.position * across;
            corner.color = color;
            vertices.push_back(corner);
        }
    }
    mesh_.assign(std::move(vertices), std::move(indices));
    material_.texture = shapeTexture(shape);
    draws.push_back({&object(), &mesh_, &material_, Mat4(1), kWhite});
}

std::unique_ptr<Component> ParticleSystem::copy() const {
    return std::make_unique<ParticleSystem>(*this);
}

} // namespace od

#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace od {

/// One playing of a clip.
struct Voice {
    std::uint64_t id = 0;
    Sound clip;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// Empty for a sound that has no place in the world.
    std::optional<Vec3> position;
};

struct Listener {
    Pose pose;
    float volume = 1;
    /// Holds every sound where it is.
    bool paused = false;
};

/// Makes the run's sound audible. A run that is provided none behaves the same, in silence.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Starts the voices that are new to it and adjusts the others. A voice that is no longer
    /// listed plays out its tail.
    virtual void update(std::span<const Voice> voices, const Listener& listener) = 0;
    virtual void stop(std::uint64_t voiceId) = 0;
};

} // namespace od

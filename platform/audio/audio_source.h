#pragma once

#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace od {

/// Plays clips that sound the same from everywhere. It is silent unless it is live, and changes
/// of its volume, pitch and mute reach what it is playing.
class AudioSource final : public Component {
public:
    Sound clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    /// Plays each time the source comes alive.
    bool playAtStart = false;
    /// When set, the source obeys that channel of the `AudioManager`, and its play switch.
    std::optional<int> channel;

    /// Starts `clip` from its beginning.
    void play();
    /// Plays `sound` over whatever else is playing.
    void playOneShot(Sound sound, float volumeScale = 1);
    /// Stops the one-shots too.
    void stop();
    /// True also for a one-shot, and while muted.
    bool isPlaying() const;

    /// The volume, after the mute and the channel.
    float gain() const;

private:
    void onEnable() override;
    void onDisable() override { stop(); }
};

} // namespace od

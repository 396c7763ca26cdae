#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"

namespace od {

/// Plays the clips of its library by name. The first one of a run keeps its object across scenes,
/// so it needs a root of its own; a later one destroys its object.
class AudioManager final : public Component {
public:
    struct Entry {
        /// As for `loadSound`.
        std::string name;
        bool loop = false;
    };

    static inline Handle<AudioManager> instance;

    std::vector<Entry> library;
    std::vector<float> channelVolumes{1.0f};
    /// The play switch. While it is off nothing starts, and every channel is silent.
    bool canPlay = true;

    /// The returned source serves this playing alone, and reads as empty soon after it has ended
    /// or been stopped. It is empty at once when nothing plays. A loop ends with the scene. A name
    /// that the library lacks is logged as an error, with the file that it would be; once, and
    /// then counted.
    Handle<AudioSource> play(std::string_view name, int channel = 0, float volume = 1,
                             float pitch = 1);

    /// A channel that has no volume of its own plays at full volume.
    float gainOf(int channel) const;

    /// Reads every clip of the library, so that none is read from its file during play.
    void preload() const;

private:
    void onCreate() override;
    void onLateUpdate() override;

    std::vector<Handle<AudioSource>> sources_;
};

} // namespace od

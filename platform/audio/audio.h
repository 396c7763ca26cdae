#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/event.h"
#include "platform/core/run.h"

namespace od {

/// Everything that is playing, timed on the unscaled clock. It stands still while the app has no
/// focus.
class Audio : Tracked {
public:
    /// An `AudioListener` keeps the pose up to date.
    Listener listener;
    Event<const Voice&> voiceStarted;

    Audio();

    /// Does nothing for a null sound.
    void playAt(Sound sound, Vec3 position, float volume = 1);

    /// Whether a clip of that name is playing, heard or not.
    bool isPlaying(std::string_view clipName) const;
    /// How often it has been started in this run.
    int timesPlayed(std::string_view clipName) const;

    /// For the engine's loop.
    void advance();

private:
    friend class AudioSource;

    struct Playback {
        Voice voice;
        /// Empty for a clip at a position.
        Handle<AudioSource> source;
        bool oneShot = true;
        float volume = 1;
        /// Seconds into the clip; empty until the end of the frame in which it was started.
        std::optional<float> time;

        void followSource();
    };

    void start(Playback playback);
    void stop(const AudioSource& source, bool withOneShots);
    bool isPlaying(const AudioSource& source) const;
    void updateDevice();

    std::vector<Playback> playing_;
    std::map<std::string, int, std::less<>> timesPlayed_;
    std::uint64_t lastVoiceId_ = 0;
};

inline Audio& audio() {
    return Run::get<Audio>();
}

/// Hears the clips that are played at a position. It belongs on the main camera.
class AudioListener final : public Component {
    void onLateUpdate() override;
};

} // namespace od

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"

namespace od {

/// Provides the machine's sound output as the run's `AudioDevice`. Where there is none it warns,
/// and the run stays silent.
void provideSoundOutput();

class OpenAlDevice final : public AudioDevice {
public:
    enum class Output {
        Speakers,
        Loopback, ///< Mixes only when `listen` asks.
    };

    static constexpr int kLoopbackRate = 44'100;

    /// Throws if the output cannot be opened.
    explicit OpenAlDevice(Output output);
    ~OpenAlDevice() override;

    void update(std::span<const Voice> voices, const Listener& listener) override;
    void stop(std::uint64_t voiceId) override;

    /// The next `count` samples of a loopback output, each (left, right).
    std::vector<Vec2> listen(int count);

private:
    struct Context;
    class Stream;

    void setPaused(bool paused);

    std::unique_ptr<Context> context_;
    std::map<std::uint64_t, std::unique_ptr<Stream>> streams_;
    std::uint64_t newestVoiceId_ = 0;
};

} // namespace od

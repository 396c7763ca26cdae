/*
 * Plays voices through OpenAL, to the speakers or into a loopback that is mixed on request. Each
 * voice gets a Stream, which decodes its clip a little ahead into buffers that are used in turn.
 * update sets the listener, opens streams for new voices, adjusts and feeds them, drops those that
 * have ended, and last starts or pauses the sources together. Streams are refilled only there, so
 * sound runs dry if it is not called often enough.
 */
#include "platform/audio/openal_device.h"

#include <array>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/decoder.h"
#include "platform/core/log.h"
#include "platform/core/run.h"

namespace od {
namespace {

// A stream decodes this far ahead, about 0.4 s, which carries it over a slow frame.
constexpr std::size_t kBufferCount = 4;
// At 44,100 Hz four buffers hold 16,384 frames, about 0.37 s. A higher pitch uses them up sooner.
constexpr std::size_t kFramesPerBuffer = 4096;

/// OpenAL's space is right-handed.
std::array<float, 3> mirrored(Vec3 vector) {
    // Listener and voices both have to pass through here, or they would lie in different spaces.
    // (1, 2, 3) becomes (1, 2, -3).
    return {vector.x, vector.y, -vector.z};
}

void setListener(const Listener& listener) {
    // AL_ORIENTATION takes six floats, forward and then up, which the nested arrays lay out in a
    // row.
    const std::array facing{mirrored(listener.pose.rotation * kForward),
                            mirrored(listener.pose.rotation * kUp)};
    alListenerfv(AL_POSITION, mirrored(listener.pose.position).data());
    alListenerfv(AL_ORIENTATION, facing.front().data());
    alListenerf(AL_GAIN, clamp01(listener.volume));
}

/// The sound libraries print a page of complaints when there is no device, where one line will do.
ALCdevice* openSpeakers() {
    // Standard error belongs to the whole process, so it is turned away only while the device
    // opens, and then restored from this copy. Without a copy there would be no way back, and the
    // redirection is skipped.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (standardError >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return device;
}

} // namespace

struct OpenAlDevice::Context {
    // Members are destroyed in reverse order, so the context goes before its device, as OpenAL
    // requires. Keep the device declared first.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    explicit Context(Output output) {
        // Pairs of attribute and value, closed by a zero. Stereo floats match the Vec2 samples
        // that listen has filled.
        constexpr std::array kLoopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT,
                                             ALC_FREQUENCY,
                                             kLoopbackRate,
                                             0};
        const bool loopback = output == Output::Loopback;
        device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : openSpeakers());
        if (!device) throw std::runtime_error("no sound device was found");
        context.reset(alcCreateContext(device.get(), loopback ? kLoopbackFormat.data() : nullptr));
        if (!context) throw std::runtime_error("the sound device cannot be used");
        alcMakeContextCurrent(context.get());
    }

    // This runs before the members are released, so the context is no longer current when it is
    // destroyed.
    ~Context() { alcMakeContextCurrent(nullptr); }
};

/// An OpenAL source, and the few buffers that take turns in feeding it a clip.
class OpenAlDevice::Stream {
public:
    explicit Stream(const Voice& voice) : decoder_(voice.clip) {
        alGenSources(1, &source_);
        alGenBuffers(kBufferCount, buffers_.data());
        // Every buffer starts out spare, so the first feeding fills the whole queue before the
        // source is started.
        spare_.assign(buffers_.begin(), buffers_.end());
        // A voice without a position is placed relative to the listener and stays at the default
        // origin, so moving the listener does not change it.
        alSourcei(source_, AL_SOURCE_RELATIVE, !voice.position);
        if (voice.position) alSourcefv(source_, AL_POSITION, mirrored(*voice.position).data());
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() {
        // The source goes first, since OpenAL refuses to delete buffers that are still queued on
        // one.
        alDeleteSources(1, &source_);
        alDeleteBuffers(kBufferCount, buffers_.data());
    }

    ALuint source() const { return source_; }
    /// As it was at the last feeding. To restart a source that has run out since would repeat it.
    bool isPlaying() const { return playing_; }

    void adjust(const Voice& voice) {
        alSourcef(source_, AL_GAIN, voice.gain);
        alSourcef(source_, AL_PITCH, voice.pitch);
        loop_ = voice.loop;
    }

    /// Refills the buffers that have been heard. False once there is nothing left to hear.
    bool feed() {
        // Taken before the refill, so that a source that ran dry counts as not playing and
        // setPaused starts it again.
        playing_ = read(AL_SOURCE_STATE) == AL_PLAYING;
        for (int heard = read(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
            // OpenAL writes the id of the unqueued buffer into the new last place of spare_.
            alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
        }
        // A buffer leaves spare_ only once it is queued. At the clip's end fill fails and the
        // buffer stays there.
        while (!spare_.empty() && fill(spare_.back())) {
            alSourceQueueBuffers(source_, 1, &spare_.back());
            spare_.pop_back();
        }
        // Heard buffers were taken off above and refilled where samples were left, so an empty
        // queue means that the clip has ended and its tail was heard.
        return read(AL_BUFFERS_QUEUED) > 0;
    }

private:
    ALint read(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source_, property, &value);
        return value;
    }

    bool fill(ALuint buffer) {
        std::array<short, 2 * kFramesPerBuffer> storage;
        // Mono uses half of the storage, 4096 of 8192 shorts, so that a full buffer is 4096 frames
        // either way.
        const auto room = std::span(storage).first(kFramesPerBuffer * decoder_.channels());
        std::span<short> samples = decoder_.read(room);
        // The clip rewinds only when a read yields nothing, so the last buffer of each pass may be
        // short. A second empty read ends the stream even when it loops.
        if (samples.empty() && loop_) {
            decoder_.rewind();
            samples = decoder_.read(room);
        }
        if (samples.empty()) return false;
        alBufferData(buffer, decoder_.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.data(), ALsizei(samples.size_bytes()), decoder_.sampleRate());
        return true;
    }

    Decoder decoder_;
    ALuint source_ = 0;
    std::array<ALuint, kBufferCount> buffers_{};
    std::vector<ALuint> spare_;
    bool loop_ = false;
    bool playing_ = false;
};

void provideSoundOutput() {
    try {
        // The device is opened by its constructor, whose exceptions end up below; the run then
        // goes on without a device.
        Run::provide<AudioDevice, OpenAlDevice>(OpenAlDevice::Output::Speakers);
    } catch (const std::runtime_error& error) {
        logWarning("{}: playing without sound", error.what());
    }
}

OpenAlDevice::OpenAlDevice(Output output) : context_(std::make_unique<Context>(output)) {}

// Defined here because deleting a Context or a Stream needs its full type, which the header only
// declares.
OpenAlDevice::~OpenAlDevice() = default;

void OpenAlDevice::update(std::span<const Voice> voices, const Listener& listener) {
    setListener(listener);
    for (const Voice& voice : voices) {
        // Ids have to rise, also within one list. After voice 7, a listed voice 5 without a stream
        // is not opened, which keeps a voice that has ended or been stopped from starting over
        // while it is still listed.
        if (voice.id > newestVoiceId_) {
            newestVoiceId_ = voice.id;
            streams_.emplace(voice.id, std::make_unique<Stream>(voice));
        }
        const auto stream = streams_.find(voice.id);
        if (stream != streams_.end()) stream->second->adjust(voice);
    }
    // Comes after adjust, so that a new stream knows whether it loops before it first decodes. It
    // also feeds the streams whose voices are no longer listed, which plays out their tails.
    std::erase_if(streams_, [](const auto& stream) { return !stream.second->feed(); });
    setPaused(listener.paused);
}

void OpenAlDevice::setPaused(bool paused) {
    // All in one call, so that sounds of the same frame start on the same sample. This also
    // restarts a stream that has run dry during a stall.
    std::vector<ALuint> sources;
    for (const auto& [id, stream] : streams_) {
        // Picks the sources in the wrong state: those playing when paused is true, those not
        // playing when it is false. Playing a source that already plays would send it back to the
        // start of its queue.
        if (stream->isPlaying() == paused) sources.push_back(stream->source());
    }
    if (sources.empty()) return;
    (paused ? alSourcePausev : alSourcePlayv)(ALsizei(sources.size()), sources.data());
}

void OpenAlDevice::stop(std::uint64_t voiceId) {
    // Destroying the stream cuts its sound at once, without a tail.
    streams_.erase(voiceId);
}

std::vector<Vec2> OpenAlDevice::listen(int count) {
    std::vector<Vec2> samples(static_cast<std::size_t>(count));
    // The count is in frames, each filling one Vec2, so 441 of them are 10 ms at the loopback
    // rate.
    alcRenderSamplesSOFT(context_->device.get(), samples.data(), count);
    return samples;
}

} // namespace od

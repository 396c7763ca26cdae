#pragma once

#include <memory>
#include <span>

#include "platform/audio/audio_clip.h"

struct stb_vorbis;

namespace od {

/// Reads a clip's samples from front to back, as mono or as interleaved stereo.
class Decoder {
public:
    /// Throws `AssetError` for a damaged clip.
    explicit Decoder(Sound clip);

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    float length() const;

    /// The part of `samples` that was filled: empty at the clip's end.
    std::span<short> read(std::span<short> samples);
    void rewind();

private:
    Sound clip_;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis_;
    int channels_ = 1;
    int sampleRate_ = 0;
};

} // namespace od

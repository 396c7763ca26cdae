/*
 * Decodes an Ogg Vorbis clip from memory with stb_vorbis. The constructor opens and checks the
 * data, then each read continues where the last one ended, until rewind goes back to the start.
 */
#include "platform/audio/decoder.h"

#include <algorithm>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "platform/core/assets.h"

namespace od {
namespace {

stb_vorbis* openVorbis(const std::string& bytes) {
    int error = 0;
    return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()), &error, nullptr);
}

} // namespace

// The library reads from the clip's own bytes and makes no copy, so clip_ has to be set before
// vorbis_ and outlive it.
Decoder::Decoder(Sound clip)
    : clip_(std::move(clip)), vorbis_(openVorbis(clip_->encoded), stb_vorbis_close) {
    if (!vorbis_ || !(length() > 0)) {
        throw AssetError(assetPath(clip_->file()), "it is not an Ogg Vorbis sound");
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis_.get());
    // A clip with six channels is read as two.
    channels_ = std::min(info.channels, 2);
    sampleRate_ = static_cast<int>(info.sample_rate);
}

float Decoder::length() const {
    return stb_vorbis_stream_length_in_seconds(vorbis_.get());
}

std::span<short> Decoder::read(std::span<short> samples) {
    // The room is given in shorts, but the result counts frames: 8192 shorts of stereo hold 4096
    // frames, and 4096 * 2 is the filled part again.
    const int frames = stb_vorbis_get_samples_short_interleaved(
        vorbis_.get(), channels_, samples.data(), static_cast<int>(samples.size()));
    return samples.first(frames * channels_);
}

void Decoder::rewind() {
    stb_vorbis_seek_start(vorbis_.get());
}

} // namespace od

/*
 * Passes a source's requests to audio(), which knows what is playing; the source holds only its
 * settings and works out its gain from them.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_manager.h"

namespace od {

void AudioSource::play() {
    if (!isLive()) return;
    // Ends the previous playing of the clip, so that play restarts it and does not layer it. The
    // false spares the one-shots, which stop() ends with true.
    audio().stop(*this, false);
    audio().start({.voice = {.clip = clip}, .source = *this, .oneShot = false});
}

void AudioSource::playOneShot(Sound sound, float volumeScale) {
    if (!isLive()) return;
    audio().start({.voice = {.clip = std::move(sound)}, .source = *this, .volume = volumeScale});
}

void AudioSource::stop() {
    audio().stop(*this, true);
}

bool AudioSource::isPlaying() const {
    return audio().isPlaying(*this);
}

float AudioSource::gain() const {
    if (mute) return 0;
    const Handle<AudioManager> manager = AudioManager::instance;
    // The volume is clamped before the channel applies: 1.5 on a channel at 0.5 gives 0.5, not
    // 0.75.
    return clamp01(volume) * (channel && manager ? manager->gainOf(*channel) : 1);
}

void AudioSource::onEnable() {
    if (playAtStart) play();
}

} // namespace od

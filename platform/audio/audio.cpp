/*
 * Keeps the playing voices and their times, and hands the whole list to the audio device. It works
 * without a device too: sounds are still timed, counted and announced. Each advance() copies the
 * sources' settings into their voices, moves time on, drops finished voices and then updates the
 * device.
 */
#include "platform/audio/audio.h"

#include "platform/core/application.h"
#include "platform/core/clocks.h"
#include "platform/scene/scene_object.h"

namespace od {
namespace {

/// A clip must move on, or it would never end.
constexpr float kLowestPitch = 0.01f;

} // namespace

Audio::Audio() {
    // Tells the device at once, without waiting for the next advance().
    application().focusChanged.add(*this, [this](bool) { updateDevice(); });
}

void Audio::playAt(Sound sound, Vec3 position, float volume) {
    start({.voice = {.clip = std::move(sound), .gain = clamp01(volume), .position = position}});
}

bool Audio::isPlaying(std::string_view clipName) const {
    return std::ranges::any_of(playing_,
                               [&](const Playback& p) { return p.voice.clip->name == clipName; });
}

bool Audio::isPlaying(const AudioSource& source) const {
    return std::ranges::any_of(playing_,
                               [&](const Playback& p) { return p.source.get() == &source; });
}

int Audio::timesPlayed(std::string_view clipName) const {
    const auto found = timesPlayed_.find(clipName);
    return found == timesPlayed_.end() ? 0 : found->second;
}

void Audio::advance() {
    const float elapsed = listener.paused ? 0 : clocks().unscaledDeltaTime();
    for (Playback& playback : playing_) {
        playback.followSource();
        // The first advance() after a start only sets 0; later, 0.02 seconds at pitch 1.5 add
        // 0.03.
        playback.time = playback.time ? *playback.time + elapsed * playback.voice.pitch : 0;
        if (playback.voice.loop) playback.time = wrap(*playback.time, playback.voice.clip->length);
    }
    // The loop above has given each playback a time, so the optional can be dereferenced here.
    std::erase_if(playing_, [](const Playback& p) { return *p.time >= p.voice.clip->length; });
    updateDevice();
}

void Audio::Playback::followSource() {
    // Without a live source the voice keeps the gain, pitch and loop flag that it last had.
    if (!source) return;
    voice.gain = source->gain() * clamp01(volume);
    voice.pitch = std::max(source->pitch, kLowestPitch);
    voice.loop = source->loop && !oneShot;
}

void Audio::start(Playback playback) {
    if (!playback.voice.clip) return;
    playback.voice.id = ++lastVoiceId_;
    playback.followSource();
    playing_.push_back(playback);
    ++timesPlayed_[playback.voice.clip->name];
    // Passes the local copy, so a listener that starts another sound and grows `playing_` cannot
    // invalidate the reference.
    voiceStarted.emit(playback.voice);
}

void Audio::stop(const AudioSource& source, bool withOneShots) {
    AudioDevice* device = Run::find<AudioDevice>();
    std::erase_if(playing_, [&](const Playback& playback) {
        const bool stops = playback.source.get() == &source && (withOneShots || !playback.oneShot);
        if (stops && device) device->stop(playback.voice.id);
        return stops;
    });
}

void Audio::updateDevice() {
    AudioDevice* device = Run::find<AudioDevice>();
    if (!device) return;
    std::vector<Voice> voices;
    voices.reserve(playing_.size());
    for (const Playback& playback : playing_) voices.push_back(playback.voice);
    // Works on a copy, so that lost focus pauses the device but leaves the listener's own paused
    // flag alone.
    Listener heard = listener;
    heard.paused |= !application().hasFocus();
    device->update(voices, heard);
}

void AudioListener::onLateUpdate() {
    audio().listener.pose = object().pose();
}

} // namespace od

/*
 * Turns a library name into a source on an object of its own, and removes that object once the
 * playing has ended. play lists its sources in sources_, and onLateUpdate sweeps that list.
 * Sources that have a channel find the manager through instance and ask gainOf for their share of
 * the volume.
 */
#include "platform/audio/audio_manager.h"

#include "platform/core/assets.h"
#include "platform/scene/world.h"

namespace od {

Handle<AudioSource> AudioManager::play(std::string_view name, int channel, float volume,
                                       float pitch) {
    const auto entry = std::ranges::find(library, name, &Entry::name);
    if (entry == library.end()) {
        logError.recurring(
            fmt::format("the audio library has no clip named \"{}\", which would be {}", name,
                        assetPath(AudioClip{.name = std::string(name)}.file()).string()));
        return {};
    }
    // With the switch off the file is not even read. A failed load gives null too, and leaves by
    // the same way.
    const Sound clip = canPlay ? loadSound(name) : nullptr;
    if (!clip) return {};

    // Nobody would be left to stop a loop that outlived its scene.
    SceneObject& holder = entry->loop ? createObject(entry->name) : object().addChild(entry->name);
    AudioSource& source = holder.add<AudioSource>();
    source.clip = clip;
    source.loop = entry->loop;
    source.channel = channel;
    source.volume = volume;
    source.pitch = pitch;
    source.playAtStart = true; // While a scene is being built, the source is not live yet.
    source.play();
    return sources_.emplace_back(source);
}

float AudioManager::gainOf(int channel) const {
    if (!canPlay) return 0;
    // With the default single volume only channel 0 is known, so -1 and 1 both give 1. A stored
    // 1.5 is clamped to 1.
    const bool known = channel >= 0 && channel < std::ssize(channelVolumes);
    return known ? clamp01(channelVolumes[std::size_t(channel)]) : 1;
}

void AudioManager::preload() const {
    for (const Entry& entry : library) preloadSound(entry.name);
}

void AudioManager::onCreate() {
    // The handle is empty again once its manager is gone, so a later one can then take the place.
    if (instance) return object().destroy();
    instance = *this;
    object().keepAcrossScenes();
}

void AudioManager::onLateUpdate() {
    // Empty handles go first, because the loop below follows each one unchecked. A source
    // destroyed there leaves the list in a later pass.
    std::erase_if(sources_, [](Handle<AudioSource> source) { return !source; });
    for (const Handle<AudioSource> source : sources_) {
        if (!source->isPlaying()) source->object().destroy();
    }
}

} // namespace od

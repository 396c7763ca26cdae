/*
 * Reads each named sound at most once in a run and remembers the outcome, a clip or the error's
 * text, in one map. loadSound reports a remembered error again on each call, while preloadSound
 * only fills the map and reports nothing.
 */
#include "platform/audio/audio_clip.h"

#include <map>
#include <variant>

#include "platform/audio/decoder.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/core/run.h"

namespace od {
namespace {

/// A sound, or why there is none.
using Loaded = std::variant<Sound, std::string>;

struct LoadedSounds {
    std::map<std::string, Loaded, std::less<>> byName;
};

Loaded readSound(const std::string& name) {
    try {
        const auto clip = std::make_shared<AudioClip>(AudioClip{.name = name});
        clip->encoded = readAsset(clip->file());
        // A short-lived decoder measures the clip. Its constructor throws for damaged data, so a
        // bad file is caught here and not when it is first played.
        clip->length = Decoder(clip).length();
        return clip;
    } catch (const AssetError& error) {
        return error.what();
    }
}

const Loaded& loaded(std::string_view name) {
    auto& byName = perRun<LoadedSounds>().byName;
    auto entry = byName.find(name);
    // Failures are stored as well, so a missing file is not looked for again. A map's entries stay
    // put when others are added, which keeps the returned reference valid.
    if (entry == byName.end()) entry = byName.emplace(name, readSound(std::string(name))).first;
    return entry->second;
}

} // namespace

Sound loadSound(std::string_view name) {
    const Loaded& sound = loaded(name);
    if (const auto* fault = std::get_if<std::string>(&sound)) {
        logError.recurring(*fault);
        return nullptr;
    }
    return std::get<Sound>(sound);
}

void preloadSound(std::string_view name) {
    loaded(name);
}

} // namespace od

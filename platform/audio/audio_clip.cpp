#include "platform/audio/audio_clip.h"

#include <map>

#include "platform/audio/decoder.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/core/run.h"

namespace od {
namespace {

struct LoadedSounds {
    std::map<std::string, Sound> byName;
};

Sound readSound(const std::string& name) {
    try {
        const auto clip = std::make_shared<AudioClip>(AudioClip{.name = name});
        clip->encoded = readAsset(clip->file());
        clip->length = Decoder(clip).length();
        return clip;
    } catch (const AssetError& error) {
        logError(error.what());
        return nullptr;
    }
}

} // namespace

Sound loadSound(std::string_view name) {
    const auto [entry, isNew] = perRun<LoadedSounds>().byName.try_emplace(std::string(name));
    if (isNew) entry->second = readSound(entry->first);
    return entry->second;
}

} // namespace od

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace od {

/// A shipped sound. It stays compressed, and is decoded piece by piece while it plays.
struct AudioClip {
    std::string name;
    /// In seconds.
    float length = 0;
    std::string encoded;

    /// Relative to the asset folder.
    std::string file() const { return "sounds/" + name + ".ogg"; }
};

/// Null for no sound.
using Sound = std::shared_ptr<const AudioClip>;

/// The clip `sounds/<name>.ogg`, read once in a run. A missing or damaged file gives null, and is
/// logged as an error once, and then counted.
Sound loadSound(std::string_view name);
/// Reads that clip now, so that its first `loadSound` finds it read. What went wrong is logged by
/// that call, as it would be without this one.
void preloadSound(std::string_view name);

} // namespace od

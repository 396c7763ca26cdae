#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/run.h"

namespace od {

class PrefsFile;

/// The preference store. Every change is written when it is made. A change that cannot be written
/// is said once and kept, and written with the next change that can be, so that the file catches
/// up once the disk has room or the file can be written again.
class Prefs {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// The value that each key is to hold; none for a key that is removed.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    /// Opens `prefs.sqlite` in `folder`. With no folder, the values last for the run.
    explicit Prefs(const std::filesystem::path& folder);
    ~Prefs();

    /// A key that is missing, or holds another type, reads as the fallback. A stored value of
    /// another type is logged, once for its key, as the next change of the key will lose it.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;

    void setInt(std::string_view key, int value) { change(key, value); }
    void setFloat(std::string_view key, float value) { change(key, value); }
    void setString(std::string_view key, std::string value) { change(key, std::move(value)); }

    /// False also for a key whose stored value is neither a number nor a text.
    bool has(std::string_view key) const;
    void remove(std::string_view key) { change(key, std::nullopt); }

    /// A written change already survives the program's death; this makes it survive a power cut.
    void flush();

private:
    template <class T>
    T get(std::string_view key, T fallback) const;
    void change(std::string_view key, std::optional<Value> value);
    void save();
    /// Once for each key.
    void warnOfLoss(std::string_view key, std::string_view found, std::string_view wanted,
                    std::string_view readsAs) const;

    /// Empty when nothing is to be written: there is no folder, or a file that could not be read.
    std::filesystem::path path_;
    Values values_;
    std::map<std::string, std::string, std::less<>> unreadable_;
    Changes unsaved_;
    std::unique_ptr<PrefsFile> file_;
    bool failing_ = false;
    mutable std::set<std::string, std::less<>> warnedKeys_;
};

inline Prefs& prefs() {
    return Run::get<Prefs>();
}

} // namespace od

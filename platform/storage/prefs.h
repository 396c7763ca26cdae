#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/run.h"

namespace od {

class PrefsFile;

/// The preference store. Every change is written when it is made. If the file cannot be written,
/// that is said once and the values last for the run.
class Prefs {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Opens `prefs.sqlite` in `folder`. With no folder, the values last for the run.
    explicit Prefs(const std::filesystem::path& folder);
    ~Prefs();

    /// A key that is missing, or holds another type, reads as the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

    bool has(std::string_view key) const { return values_.contains(key); }
    void remove(std::string_view key);

    /// A written change already survives the program's death; this makes it survive a power cut.
    void flush();

private:
    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    template <class Write>
    void write(Write change);

    Values values_;
    std::unique_ptr<PrefsFile> file_;
    bool warned_ = false;
};

inline Prefs& prefs() {
    return Run::get<Prefs>();
}

} // namespace od

#include "platform/storage/prefs.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/storage/prefs_file.h"

namespace od {
namespace {

namespace fs = std::filesystem;

/// Renames the store, with its side files, to a name that is free. Throws if it cannot.
fs::path setAside(const fs::path& path) {
    fs::path aside;
    for (int n = 1; aside.empty() || fs::exists(aside); ++n) {
        aside = fmt::format("{}.damaged-{}", path.string(), n);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const fs::path file = path.string() + suffix;
        if (fs::exists(file)) fs::rename(file, aside.string() + suffix);
    }
    return aside;
}

std::unique_ptr<PrefsFile> openOrStartFresh(const fs::path& path, Prefs::Values& values) {
    try {
        auto file = std::make_unique<PrefsFile>(path, PrefsFile::Access::ReadWrite);
        values = file->readAll();
        return file;
    } catch (const PrefsError& error) {
        if (!error.damaged) throw;
        const fs::path aside = setAside(path);
        logWarning("{} is damaged ({}). It is kept as {}, and the game starts fresh.",
                   path.string(), error.what(), aside.filename().string());
    }
    return std::make_unique<PrefsFile>(path, PrefsFile::Access::ReadWrite);
}

Prefs::Values readIfPossible(const fs::path& path) {
    try {
        return PrefsFile(path, PrefsFile::Access::ReadOnly).readAll();
    } catch (const PrefsError&) {
        return {};
    }
}

} // namespace

Prefs::Prefs(const fs::path& folder) {
    if (folder.empty()) return;
    const fs::path path = folder / "prefs.sqlite";
    try {
        fs::create_directories(folder);
        file_ = openOrStartFresh(path, values_);
    } catch (const std::runtime_error& error) {
        logWarning("Progress will not be saved to {}: {}", path.string(), error.what());
        values_ = readIfPossible(path);
    }
}

Prefs::~Prefs() = default;

template <class T>
T Prefs::get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : std::move(fallback);
}

int Prefs::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

std::string Prefs::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

template <class Write>
void Prefs::write(Write change) {
    if (!file_) return;
    try {
        change(*file_);
    } catch (const PrefsError& error) {
        if (!std::exchange(warned_, true)) logWarning("Progress was not saved: {}", error.what());
    }
}

void Prefs::set(std::string_view key, Value value) {
    write([&](PrefsFile& file) { file.set(key, value); });
    values_.insert_or_assign(std::string(key), std::move(value));
}

void Prefs::remove(std::string_view key) {
    write([&](PrefsFile& file) { file.remove(key); });
    values_.erase(std::string(key));
}

void Prefs::flush() {
    write([](PrefsFile& file) { file.sync(); });
}

} // namespace od

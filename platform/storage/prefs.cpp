/*
 * Keeps the preferences in memory and writes changes through to an SQLite file. Reads are served
 * from memory alone; each change goes to memory first, then to the unsaved changes, which save()
 * tries to write at once. If that fails they are kept, and the next change, flush() or the
 * destructor tries again. A damaged store is renamed and replaced, while one that can be neither
 * written nor read is left untouched and the values live in memory only.
 */
#include "platform/storage/prefs.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/storage/prefs_file.h"

namespace od {
namespace {

namespace fs = std::filesystem;

/// Renames the store, with its side files, to a name that is free. Throws if it cannot.
fs::path setAside(const fs::path& path) {
    fs::path aside;
    // Tries .damaged-1, .damaged-2 and so on. The test for an empty path lets the first round in;
    // if .damaged-1 exists, the loop goes on to 2.
    for (int n = 1; aside.empty() || fs::exists(aside); ++n) {
        aside = fmt::format("{}.damaged-{}", path.string(), n);
    }
    // The store goes last. If a side file cannot be moved, the store is still in its place, and no
    // fresh one is started beside an old log.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const fs::path file = path.string() + suffix;
        if (fs::exists(file)) fs::rename(file, aside.string() + suffix);
    }
    return aside;
}

std::unique_ptr<PrefsFile> openOrStartFresh(const fs::path& path, PrefsFile::Contents& contents) {
    try {
        auto file = std::make_unique<PrefsFile>(path, PrefsFile::Access::ReadWrite);
        // Read within the same try, because damage may show only on reading. If this throws,
        // `file` is closed before the handler renames anything.
        contents = file->readAll();
        return file;
    } catch (const PrefsError& error) {
        // Other failures, such as a missing permission, say nothing against the content, so the
        // store must not be replaced for them.
        if (!error.damaged) throw;
        const fs::path aside = setAside(path);
        logWarning("{} is damaged ({}). It is kept as {}, and the game starts fresh.",
                   path.string(), error.what(), aside.filename().string());
    }
    // Reached only after the damaged store was moved. `contents` is still empty, and a failure
    // here goes to the caller.
    return std::make_unique<PrefsFile>(path, PrefsFile::Access::ReadWrite);
}

/// What a file that cannot be written holds, with its log if SQLite can reach it; none if the
/// file is there but cannot be read, so that it must not be written over.
std::optional<PrefsFile::Contents> readIfPossible(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        // It is unknown whether the file exists, so it is treated like one that cannot be read. A
        // file that is surely missing gives empty contents instead, and may be created later.
        if (error) return std::nullopt;
        return PrefsFile::Contents{};
    }
    for (const auto access : {PrefsFile::Access::ReadOnly, PrefsFile::Access::Frozen}) {
        try {
            return PrefsFile(path, access).readAll();
        } catch (const PrefsError&) {
        }
    }
    return std::nullopt;
}

struct Kind {
    const char* some;
    const char* the;
};

/// By the index of the value's type.
constexpr std::array kKinds{Kind{"an integer", "the integer"},
                            Kind{"a real number", "the real number"}, Kind{"a text", "the text"}};

std::string shown(const Prefs::Value& value) {
    constexpr std::size_t kLongest = 40;
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (text->size() <= kLongest) return fmt::format("\"{}\"", *text);
        // Avoids cutting a UTF-8 character in two. Bytes of the form 10xxxxxx continue a
        // character: if one takes bytes 39 and 40, byte 40 is such a byte, so the cut moves to 39
        // and the character is left out whole.
        std::size_t cut = kLongest;
        while (cut > 0 && (static_cast<unsigned char>((*text)[cut]) & 0xC0) == 0x80) --cut;
        return fmt::format("\"{}…\" ({} bytes)", text->substr(0, cut), text->size());
    }
    return std::visit([](const auto& number) { return fmt::format("{}", number); }, value);
}

std::string described(const Prefs::Value& value) {
    // The index selects the wording, so kKinds must follow the order of the types in Prefs::Value.
    return fmt::format("{} {}", kKinds.at(value.index()).the, shown(value));
}

} // namespace

Prefs::Prefs(const fs::path& folder) {
    // Without a folder `path_` stays empty, and change() then keeps values in memory only.
    if (folder.empty()) return;
    const fs::path path = folder / "prefs.sqlite";
    PrefsFile::Contents contents;
    try {
        fs::create_directories(folder);
        file_ = openOrStartFresh(path, contents);
        path_ = path;
    } catch (const std::runtime_error& error) {
        // Set here so that the next failed save does not warn again, and the first that works
        // reports the recovery.
        failing_ = true;
        // `path_` is set only if the old content is known. Otherwise it stays empty, so that no
        // later save writes over a file that could not be read.
        if (auto read = readIfPossible(path)) {
            contents = std::move(*read);
            path_ = path;
            logWarning(
                "Progress cannot be saved to {} for now: {}. It is kept, and saved as soon "
                "as the file can be written.",
                path.string(), error.what());
        } else {
            logWarning("Progress will not be saved to {}: {}", path.string(), error.what());
        }
    }
    values_ = std::move(contents.values);
    unreadable_ = std::move(contents.unreadable);
}

Prefs::~Prefs() {
    if (unsaved_.empty()) return;
    // A last try. Whatever it leaves behind is lost with the object, so the keys are named in the
    // log.
    save();
    if (unsaved_.empty()) return;
    std::vector<std::string_view> keys;
    for (const auto& entry : unsaved_) keys.emplace_back(entry.first);
    logWarning("The last changes of {} were never saved: {}", path_.string(),
               fmt::join(keys, ", "));
}

template <class T>
T Prefs::get(std::string_view key, T fallback) const {
    // Holds no useful value; its index gives the name of the wanted type for the warning.
    const Value wanted(std::in_place_type<T>);
    const auto found = values_.find(key);
    if (found != values_.end()) {
        // The type must match exactly: a stored integer read as a float is not converted, but
        // gives the fallback and a warning.
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        warnOfLoss(key, described(found->second), kKinds.at(wanted.index()).some,
                   shown(Value(fallback)));
    } else if (const auto odd = unreadable_.find(key); odd != unreadable_.end()) {
        warnOfLoss(key, odd->second, kKinds.at(wanted.index()).some, shown(Value(fallback)));
    }
    return fallback;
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

bool Prefs::has(std::string_view key) const {
    // An unreadable entry is not in `values_`, so it counts as missing, but not silently.
    if (const auto odd = unreadable_.find(key); odd != unreadable_.end()) {
        warnOfLoss(key, odd->second, "a number or a text", "missing");
    }
    return values_.contains(key);
}

void Prefs::warnOfLoss(std::string_view key, std::string_view found, std::string_view wanted,
                       std::string_view readsAs) const {
    // One warning for each key, however often and through whichever method it is read.
    if (!warnedKeys_.emplace(key).second) return;
    logWarning("The stored \"{}\" is {}, not {}: it reads as {}, and its next change replaces it.",
               key, found, wanted, readsAs);
}

void Prefs::change(std::string_view key, std::optional<Value> value) {
    if (value) {
        // Copied, not moved, because `value` is still needed for `unsaved_` below.
        values_.insert_or_assign(std::string(key), *value);
    } else {
        if (const auto held = values_.find(key); held != values_.end()) values_.erase(held);
    }
    // The new value or the removal takes the place of the unreadable entry, so later reads no
    // longer warn about it.
    if (const auto odd = unreadable_.find(key); odd != unreadable_.end()) unreadable_.erase(odd);
    if (path_.empty()) return;
    // Holds the latest change of each key, with an empty optional for a removal. Three changes of
    // one key during a failure leave one entry.
    unsaved_.insert_or_assign(std::string(key), std::move(value));
    save();
}

void Prefs::save() {
    try {
        // There is no file after a failed save or a failed start. The folder is made again too, in
        // case it was missing.
        if (!file_) {
            fs::create_directories(path_.parent_path());
            file_ = std::make_unique<PrefsFile>(path_, PrefsFile::Access::ReadWrite);
        }
        // Writes everything that is waiting, not just the last change, so one success catches up
        // on all earlier failures.
        file_->write(unsaved_);
    } catch (const std::runtime_error& error) {
        // SQLite may have opened the file read-only; the next try opens it afresh. On a disk that
        // is all but full, closing it also gives back the room of its log.
        file_.reset();
        // Warns only when saving begins to fail, not for every change made while it does.
        if (!std::exchange(failing_, true)) {
            logWarning.recurring(
                fmt::format("Progress cannot be saved for now: {}. It is kept, and "
                            "saved as soon as the file can be written.",
                            error.what()));
        }
        return;
    }
    // Reached only if the write did not throw, so a change leaves this map once it is written and
    // not before.
    unsaved_.clear();
    if (std::exchange(failing_, false))
        logInfo.recurring("Progress is saved again, all that was kept too.");
}

void Prefs::flush() {
    if (!unsaved_.empty()) save();
    // After a failed save there is no open file to sync, and the changes wait for the next try.
    if (!file_ || !unsaved_.empty()) return;
    try {
        file_->sync();
    } catch (const PrefsError&) {
        // The changes are in the store's log already, and the next sync takes them on.
    }
}

} // namespace od

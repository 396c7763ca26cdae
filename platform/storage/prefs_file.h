#pragma once

#include <stdexcept>

#include "platform/storage/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace od {

class PrefsError : public std::runtime_error {
public:
    PrefsError(const std::string& message, bool isDamaged)
        : std::runtime_error(message), damaged(isDamaged) {}

    /// The file's content is at fault, rather than the disk or the access rights.
    bool damaged;
};

/// The preference store's SQLite file. Every operation throws `PrefsError`.
class PrefsFile {
public:
    /// `Frozen` reads the file alone, without its side files, as a read-only folder requires.
    enum class Access { ReadWrite, ReadOnly, Frozen };

    struct Contents {
        Prefs::Values values;
        /// A person's description of each value that is neither a number nor a text.
        std::map<std::string, std::string, std::less<>> unreadable;
    };

    PrefsFile(const std::filesystem::path& path, Access access);

    Contents readAll();
    /// All of the changes or, when it throws, none of them.
    void write(const Prefs::Changes& changes);
    void sync();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement prepare(const char* sql);
    /// True when the step gave a row.
    bool step(const Statement& statement);
    void check(int status);
    void execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace od

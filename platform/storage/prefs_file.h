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
    enum class Access { ReadWrite, ReadOnly };

    PrefsFile(const std::filesystem::path& path, Access access);

    Prefs::Values readAll();
    void set(std::string_view key, const Prefs::Value& value);
    void remove(std::string_view key);
    void sync();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement prepare(const char* sql);
    /// True when the step gave a row.
    bool step(const Statement& statement);
    void check(int status);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

} // namespace od

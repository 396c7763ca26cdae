/*
 * Makes a uniquely named folder at the first call of `path`, and deletes its whole tree in the
 * destructor, which ignores errors rather than throw.
 */
#include "platform/storage/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace od {

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

const std::filesystem::path& TemporaryFolder::path() {
    if (path_.empty()) {
        std::string name = std::filesystem::temp_directory_path() / "office-day-XXXXXX";
        // `mkdtemp` writes the final name over the X's in place, so `path_` is set only once the
        // folder exists.
        if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
        path_ = name;
    }
    return path_;
}

} // namespace od

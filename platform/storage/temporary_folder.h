#pragma once

#include <filesystem>

namespace od {

/// A folder of its own, made on first use and removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path();

private:
    std::filesystem::path path_;
};

} // namespace od

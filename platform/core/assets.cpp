/*
 * Finds shipped files under the run's asset folder and reads them whole, turning a failed read
 * into an AssetError that names the path.
 */
#include "platform/core/assets.h"

#include <fstream>

#include <fmt/core.h>

#include "platform/core/run.h"

namespace od {

AssetError::AssetError(const std::filesystem::path& file, std::string_view problem)
    : std::runtime_error(fmt::format("cannot load {}: {}", file.string(), problem)) {}

std::filesystem::path defaultAssetFolder() {
    std::error_code ignored;
    // The link leads to the running program. If it cannot be read the path is empty, and the
    // result is plain "assets", relative to the working directory.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

std::filesystem::path assetPath(std::string_view name) {
    return perRun<Assets>().folder / name;
}

std::string readAsset(std::string_view name) {
    const std::filesystem::path path = assetPath(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw AssetError(path, error.message());

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // This also fails for a file that could not be opened, or that has shrunk since its size was
    // taken.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        throw AssetError(path, "it is not readable");
    }
    return bytes;
}

} // namespace od

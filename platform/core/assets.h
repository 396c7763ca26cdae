#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace od {

/// A shipped file is missing or damaged. The message names it.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::filesystem::path& file, std::string_view problem);
};

/// Where the shipped files are: `assets/` beside the running program.
std::filesystem::path defaultAssetFolder();

/// The run's shipped files.
struct Assets {
    std::filesystem::path folder = defaultAssetFolder();
};

/// `name` is relative to the asset folder, as in "sounds/Cash.ogg".
std::filesystem::path assetPath(std::string_view name);

/// The whole file. Throws `AssetError`.
std::string readAsset(std::string_view name);

} // namespace od

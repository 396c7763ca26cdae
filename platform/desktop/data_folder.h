#pragma once

#include <filesystem>
#include <string>

namespace od {

/// The user's own folder for this product, made if need be. Empty, with a warning, if it cannot be.
std::filesystem::path userDataFolder(const std::string& productName);

} // namespace od

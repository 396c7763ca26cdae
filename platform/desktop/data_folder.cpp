/*
 * Asks SDL for the product's folder, copies the path before SDL's string is freed, and turns a
 * failure into a warning and an empty path.
 */
#include "platform/desktop/data_folder.h"

#include <memory>

#include <SDL.h>

#include "platform/core/log.h"

namespace od {

std::filesystem::path userDataFolder(const std::string& productName) {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", productName.c_str()),
                                                      SDL_free);
    if (path) return path.get();
    logWarning("there is no data folder, so progress will not be kept: {}", SDL_GetError());
    return {};
}

} // namespace od

/*
 * Keeps the scenes in build order and records requests, which take effect only in applyChange.
 */
#include "platform/scene/scene_loader.h"

#include <stdexcept>

#include "platform/scene/world.h"

namespace od {

void SceneLoader::add(std::string name, Action build) {
    definitions_.push_back({std::move(name), std::move(build)});
}

void SceneLoader::load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(definitions_)) {
        throw std::out_of_range(fmt::format("no scene has the build index {}", buildIndex));
    }
    requested_ = buildIndex;
}

std::shared_ptr<PendingLoad> SceneLoader::loadHeldBack(std::string_view name) {
    heldBackIndex_ = indexOf(name);
    heldBack_ = std::make_shared<PendingLoad>();
    return heldBack_;
}

int SceneLoader::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(definitions_, name, &Definition::name);
    if (found == definitions_.end()) {
        throw std::out_of_range(fmt::format("no scene is named \"{}\"", name));
    }
    return static_cast<int>(found - definitions_.begin());
}

void SceneLoader::applyChange() {
    // A direct request goes first; a held-back load that is allowed by then waits for a later
    // call.
    if (!requested_ && heldBack_ && heldBack_->allowActivation) {
        requested_ = heldBackIndex_;
        heldBack_.reset();
    }
    if (!requested_) return;
    // Copied, with the request cleared first: the callbacks below may add scenes, which can move
    // the definitions, or request another load, which then stands for the next call.
    const Definition next = definitions_[*std::exchange(requested_, std::nullopt)];

    if (!activeName_.empty()) {
        world().destroyScene();
        sceneUnloaded.emit(activeName_);
        // Listeners may have doomed more objects, and these must go before the new scene is built.
        world().destroyDoomed();
    }
    activeName_ = next.name;
    world().build(next.build);
    sceneLoaded.emit(activeName_);
}

} // namespace od

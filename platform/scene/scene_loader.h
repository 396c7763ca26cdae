#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/run.h"

namespace od {

/// A scene load that waits for permission to take over.
struct PendingLoad {
    bool allowActivation = false;
};

/// Knows the scenes in build order, and changes from one to another between frames.
class SceneLoader {
public:
    /// With the scene's name, after its creation calls and before its first-frame calls.
    Event<const std::string&> sceneLoaded;
    /// With the scene's name, after its objects are gone and before any new one exists.
    Event<const std::string&> sceneUnloaded;

    /// Gives the scene the next build index. `build` makes its objects.
    void add(std::string name, Action build);

    /// These throw for a scene that does not exist.
    void load(int buildIndex);
    void load(std::string_view name) { load(indexOf(name)); }
    std::shared_ptr<PendingLoad> loadHeldBack(std::string_view name);

    /// Empty before the first scene.
    const std::string& activeName() const { return activeName_; }

    /// For the engine's loop. A scene that cannot be built throws: there is no game without it.
    void applyChange();

private:
    struct Definition {
        std::string name;
        Action build;
    };

    int indexOf(std::string_view name) const;

    std::vector<Definition> definitions_;
    std::string activeName_;
    std::optional<int> requested_;
    std::shared_ptr<PendingLoad> heldBack_;
    int heldBackIndex_ = 0;
};

inline SceneLoader& sceneLoader() {
    return Run::get<SceneLoader>();
}

} // namespace od

#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace od {

/// Starts play when the gameplay scene has loaded.
class GamePlayController : public Component {
public:
    static inline Handle<GamePlayController> instance;

    /// Whether certain buttons are followed by an interstitial.
    bool isAds = false;
    Handle<SceneObject> playerSpawnPoint;
    Handle<SceneObject> player;

    void InitializeGame();
    void InitializeCash();
    void EndGame();
    void TriggerNPCEntry();

    /// Asks for the interstitial that follows the button named by `subPlacement`, if ads are on.
    void offerInterstitial(const std::string& subPlacement) const;

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace od

#pragma once

#include "platform/tween/ease.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace od {

/// The coins that fly to the cash bar, and the credit that they bring.
class MovingCash : public Component {
public:
    /// The engine's eases have the same names and values.
    using DOTweenEase = Ease;

    static inline Handle<MovingCash> instance;

    /// The coin to copy.
    Handle<Image> Prefab;
    Handle<Canvas> overlayCanvas;
    Handle<SceneObject> destination;
    Handle<SceneObject> startPosition;
    /// Seconds that a coin's flight takes.
    float moveSpeed = 5;
    int numberOfCoins = 5;
    /// The radius of the burst before the flight.
    float spacing = 0.2f;
    float delayBetweenCoins = 0.1f;
    Handle<SceneObject> cashBar;
    Handle<SceneObject> movingCashParent;
    DOTweenEase easingType = DOTweenEase::OutBounce;

    /// Credits one objective's reward, just after the first coin lands.
    void SpawnCoins(bool is2x);

    static Ease GetEasingFunction(DOTweenEase value);

private:
    void onCreate() override;
    void launchCoin(float delay, Action onLanding);
    void credit(bool is2x);
};

} // namespace od

/*
 * Launches a row of coins towards the cash bar and adds the level's cash once for the whole row.
 * SpawnCoins staggers the launches, launchCoin runs each copy through a burst and a flight, and
 * the first landing calls credit, which swells the bar and then pays.
 */
#include "game/progress/moving_cash.h"

#include "game/audio/sound_controller.h"
#include "game/progress/currency_manager.h"
#include "game/progress/stored_progress.h"
#include "platform/core/random.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_tweens.h"

namespace od {

void MovingCash::onCreate() {
    if (!instance) instance = *this;
}

void MovingCash::SpawnCoins(bool is2x) {
    // The coins' callbacks share this flag, so it outlives SpawnCoins; the first to land flips it
    // and the others only play the sound. With no coins to launch, nothing is credited.
    const auto credited = std::make_shared<bool>(false);
    for (int i = 0; i < numberOfCoins; ++i) {
        launchCoin(delayBetweenCoins * float(i), [this, credited, is2x] {
            playCue(&SoundController::CashSound);
            if (!std::exchange(*credited, true)) credit(is2x);
        });
    }
}

Ease MovingCash::GetEasingFunction(DOTweenEase value) {
    return value >= Ease::Linear && value <= Ease::Flash ? value : Ease::OutBounce;
}

void MovingCash::launchCoin(float delay, Action onLanding) {
    SceneObject& coin = world().copy(Prefab->object(), &overlayCanvas->object());
    coin.setParent(&*movingCashParent);
    coin.setPosition(startPosition->position());
    coin.show();
    tweenAlpha(*coin.get<Image>(), 1, 0.01f);

    const Vec2 burst = normalizedOrZero(randomSource().insideUnitCircle()) * spacing;
    Tween& out = tweenPosition(coin, coin.position() + Vec3(burst, 0), 0.1f).ease(Ease::InOutSine);
    Tween& home =
        tweenPosition(coin, destination->position(), moveSpeed).ease(GetEasingFunction(easingType));
    Sequence().append(out.delay(delay)).append(home.delay(delay));
    home.onComplete(*this, [&coin, onLanding = std::move(onLanding)] {
        onLanding();
        coin.destroy();
    });
}

void MovingCash::credit(bool is2x) {
    tweenScale(*cashBar, Vec3(1.3f), 0.1f).ease(Ease::InOutSine).onComplete(*this, [this, is2x] {
        tweenScale(*cashBar, Vec3(1), 0.1f).ease(Ease::InOutSine);
        CurrencyManager& currency = *CurrencyManager::Instance;
        // levelCash is read here, after the bar has swollen, so it must still hold the level's sum
        // by then. A levelCash of 50 pays 50, or 100 when is2x is set.
        currency.AddCashSimple(addToCounter(currency.levelCash, is2x ? currency.levelCash : 0));
    });
}

} // namespace od

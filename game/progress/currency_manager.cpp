/*
 * Keeps the cash balance in the preferences and in currentCash, and shows it on up to two labels.
 * Adding stores the new balance first and then lets a routine count the labels up, while spending
 * stores it and stops such routines.
 */
#include "game/progress/currency_manager.h"

#include "game/progress/stored_progress.h"
#include "platform/core/clocks.h"
#include "platform/storage/prefs.h"

namespace od {
namespace {

constexpr const char* kCoinsKey = "Coins";

} // namespace

void CurrencyManager::onCreate() {
    if (!Instance) {
        Instance = *this;
        object().keepAcrossScenes();
    }
    if (prefs().has(kCoinsKey)) {
        currentCash = prefs().getInt(kCoinsKey, currentCash);
    } else {
        prefs().setInt(kCoinsKey, currentCash);
        prefs().flush();
    }
    SetCashText();
}

void CurrencyManager::AddCashSimple(int amount) {
    // Read from the store, so a credit made through another manager is included.
    currentValue = prefs().getInt(kCoinsKey, currentCash);
    currentCash = addToCounter(currentValue, amount);
    prefs().setInt(kCoinsKey, currentCash);
    endValue = currentCash;
    startRoutine(IncrementTextCoroutine(1));
}

Routine CurrencyManager::IncrementTextCoroutine(float totalDuration) {
    const double startTime = clocks().gameTime();
    const double startValue = currentValue;
    while (clocks().gameTime() <= startTime + totalDuration) {
        // From 100 to 150 in one second, the labels show 125 after half a second.
        const double fraction = (clocks().gameTime() - startTime) / totalDuration;
        currentValue = roundToInt(startValue + (endValue - startValue) * fraction);
        showOnLabels(currentValue);
        co_await nextFrame();
    }
    // The loop's last frame can fall short of the end, so the exact value is set here.
    currentValue = endValue;
    showOnLabels(currentValue);
}

bool CurrencyManager::SpendCash(int amount) {
    if (currentCash < amount) {
        logInfo("Not Enough Cash");
        return false;
    }
    // Widened before the sign change, because the lowest int has no positive counterpart.
    currentCash = addToCounter(currentCash, -std::int64_t{amount});
    prefs().setInt(kCoinsKey, currentCash);
    prefs().flush();
    stopAllRoutines(); // A count-up would leave the labels on the balance before the spending.
    SetCashText();
    return true;
}

void CurrencyManager::showOnLabels(int value) {
    for (const Handle<TextLabel> label : {CashText, CashTextMainMenu}) {
        if (label) label->setText(std::to_string(value));
    }
}

} // namespace od

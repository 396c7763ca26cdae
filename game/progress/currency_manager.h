#pragma once

#include "platform/text/text_label.h"

namespace od {

/// The cash balance. The first one of a run outlives its scene, so it needs a root of its own; a
/// later one only fills its own labels.
class CurrencyManager : public Component {
public:
    static inline Handle<CurrencyManager> Instance;

    /// As the scene sets it, the balance on a fresh device.
    int currentCash = 0;
    float incrementInterval = 1;
    /// What the labels show during a count-up, and where it ends.
    int currentValue = 0;
    int endValue = 0;
    int firstTimeCash = 0;
    /// Either may be empty.
    Handle<TextLabel> CashText;
    Handle<TextLabel> CashTextMainMenu;
    /// The reward for an objective.
    int levelCash = 0;
    Handle<TextLabel> levelCashText;

    void SetCashText() { showOnLabels(currentCash); }
    void UpdateLevelCashText() { levelCashText->setText(std::to_string(levelCash)); }
    /// Stores the credit at once, and counts the labels up to it.
    void AddCashSimple(int amount);
    /// False, with nothing spent, if the balance is too small.
    bool SpendCash(int amount);

private:
    void onCreate() override;
    Routine IncrementTextCoroutine(float totalDuration);
    void showOnLabels(int value);
};

} // namespace od

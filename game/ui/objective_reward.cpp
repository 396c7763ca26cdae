/*
 * Pays the player for finished objectives. Each finished level joins a queue; the first in it
 * opens the reward panel or is paid at once, and those that arrive before it is settled wait. A
 * claim closes the panel, pays a plain or a doubled reward, and ends in moveOn, which empties the
 * queue and advances the objectives. A payment path that skipped moveOn would leave the queue
 * filled, and no later objective would be offered.
 */
#include "game/audio/sound_controller.h"
#include "game/objectives/game_play_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/progress/moving_cash.h"
#include "game/ui/ui_manager.h"
#include "monetization/core/quorvex.h"

namespace od {

void UIManager::EnableObjectiveCompletePanel(int finishedLevel) {
    if (owe(finishedLevel)) return;
    playCue(&SoundController::ObjectiveCompleteSound);
    isObjectiveCompletePanel = true;
    objectiveCompleteText->setText(ObjectiveManager::instance->currentObjectiveText);
    ScaleUpAnimation(objectiveCompletePanel, !isStationViewOpen());
    ScaleDownAnimation(objectivePanel, false, kAtOnce);
    Quorvex::Instance()->showBigBanner(Placeholders::GamePlay, "ObjectiveCompletePanel",
                                       AdmobScreenPosition::BottomLeft,
                                       MaxScreenPosition::CenterLeft);
}

void UIManager::ClaimButtonObjectiveCompletePanel() {
    if (closeRewardPanel()) payPlainReward();
}

void UIManager::Claim2xButtonObjectiveCompletePanel() {
    if (closeRewardPanel()) startRoutine(claimByVideo());
}

void UIManager::ClaimWithoutObjectiveCompletePanel(int finishedLevel) {
    if (owe(finishedLevel)) return;
    MovingCash::instance->SpawnCoins(false);
    moveOn();
}

bool UIManager::owe(int finishedLevel) {
    // The panel offers one reward at a time, and a doubled one is paid seconds after its claim.
    owedRewards_.push_back(finishedLevel);
    // The first level makes the size 1 and gives false, so its caller goes on. A second makes it 2
    // and gives true, and is left for moveOn to pay.
    return owedRewards_.size() > 1;
}

bool UIManager::closeRewardPanel() {
    // The buttons can still be tapped while the panel pops out.
    if (!std::exchange(isObjectiveCompletePanel, false)) return false;
    Quorvex::Instance()->hideBigBanner();
    ScaleDownAnimation(objectiveCompletePanel, !isStationViewOpen());
    return true;
}

void UIManager::payPlainReward() {
    MovingCash::instance->SpawnCoins(false);
    moveOn();
    Delay(2, [this] {
        ScaleUpAnimation(objectivePanel);
        GamePlayController::instance->offerInterstitial("ObjectiveCompleteClaimButton");
    });
}

void UIManager::payDoubleReward() {
    MovingCash::instance->SpawnCoins(true);
    // moveOn waits as well, so the queue stays filled for these two seconds, and an objective
    // finished meanwhile joins it.
    Delay(2, [this] {
        ScaleUpAnimation(objectivePanel);
        moveOn();
    });
}

Routine UIManager::claimByVideo() {
    // Most of the ways in which a video does not pay tell no one, so its end is awaited instead.
    const auto earned = std::make_shared<bool>(false);
    // The callback shares ownership of the flag, which thus stays valid even if this routine is
    // gone when the video reports.
    Quorvex::Instance()->showRewardedVideoAds(
        Placeholders::GamePlay, "ObjectiveCompleteClaim2xButton", [earned] { *earned = true; },
        nullptr);
    while (!*earned && Quorvex::Instance()->isRewardOutstanding()) co_await nextFrame();
    *earned ? payDoubleReward() : payPlainReward();
}

void UIManager::moveOn() {
    // Emptied before the calls below, so an objective that finishes during them counts as a new
    // first one.
    const std::vector<int> owed = std::exchange(owedRewards_, {});
    // Starts at 1 because the caller has paid the first. With levels 4, 5 and 6 owed, two plain
    // rewards are added here.
    for (std::size_t i = 1; i < owed.size(); ++i) MovingCash::instance->SpawnCoins(false);
    ObjectiveManager::instance->OperationsAfterObjectiveCmplete();
    for (const int finishedLevel : owed) ShowRateUSDialogue(finishedLevel);
}

void UIManager::ShowRateUSDialogue(int finishedLevel) {
    logInfo("Rate us level number : {}", finishedLevel);
    Quorvex::Instance()->ShowRateUsDialog(finishedLevel);
}

} // namespace od

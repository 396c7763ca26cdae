/*
 * Sets the gameplay scene going: places the player, starts the objectives and connects the cash
 * display, in that order. The objective manager calls EndGame when its list runs out, and other
 * code can ask here for an interstitial.
 */
#include "game/objectives/game_play_controller.h"

#include "game/interaction/objective_raycaster.h"
#include "game/objectives/npc_manager.h"
#include "game/objectives/objective_manager.h"
#include "game/progress/currency_manager.h"
#include "game/ui/scene_load_handler.h"
#include "game/ui/ui_manager.h"
#include "monetization/core/quorvex.h"
#include "platform/scene/world.h"

namespace od {

void GamePlayController::onCreate() {
    if (!instance) instance = *this;
    // The menu's music is looked up by name and may be absent, as when play did not begin from the
    // menu.
    if (const auto music = world().find(kMenuMusicName)) music->destroy();
}

void GamePlayController::onStart() {
    Quorvex::Instance()->showSecondBanner(kStandardBanner, AdmobScreenPosition::TopLeft,
                                          MaxScreenPosition::TopLeft);
    InitializeGame();
    InitializeCash();
}

void GamePlayController::InitializeGame() {
    // If either handle is missing, the player stays where the scene put it.
    if (player && playerSpawnPoint) player->setPose(playerSpawnPoint->pose());
    ObjectiveManager::instance->StartObjectives();
}

void GamePlayController::InitializeCash() {
    // The text must be handed over first, since SetCashText is called to fill it.
    CurrencyManager::Instance->CashTextMainMenu = UIManager::instance->cashText;
    CurrencyManager::Instance->SetCashText();
}

void GamePlayController::EndGame() {
    logInfo("Game Finished. Show Ending Cutscene.");
    UIManager::instance->EnableDisableObjectivePanel(false);
    // From here on the raycaster also outlines the things on its fixed list, without offering a
    // button for them.
    ObjectiveRaycaster::instance->isAlwaysAvailableActions = true;
}

void GamePlayController::TriggerNPCEntry() {
    NPCManager::instance->SpawnAndSitNPCs();
}

void GamePlayController::offerInterstitial(const std::string& subPlacement) const {
    if (isAds && Quorvex::Instance()) {
        Quorvex::Instance()->ShowInterestitial(Placeholders::GamePlay, subPlacement, nullptr);
    }
}

} // namespace od

/*
 * Builds the gameplay scene around one set of managers, which is handed to each builder in turn.
 */
#include "game/objectives/npc_manager.h"
#include "scenes/gameplay/day.h"
#include "scenes/gameplay/hud/hud.h"
#include "scenes/gameplay/laptop/screens.h"
#include "scenes/gameplay/managers.h"
#include "scenes/gameplay/office/office.h"
#include "scenes/scenes.h"

namespace od {

void buildGameplayScene() {
    Managers managers;
    // Set before the builders run, so that they find the list already filled.
    managers.objectives.allObjectives = officeDay();
    managers.game.isAds = true;
    managers.game.object().add<NPCManager>();

    buildOffice(managers);
    buildHud(managers);
    buildLaptopScreen(managers);
    buildPrinterScreen(managers);
}

} // namespace od

/*
 * Puts a file on the shelf as the objective's target, and its hidden twin in the player's hand.
 */
#include "scenes/gameplay/office/hands.h"
#include "scenes/gameplay/office/rooms.h"

namespace od {

void addFileShelf(Stage& stage) {
    PickDropController& items = stage.managers.items;
    items.shelfFile = addProp("File");
    items.handFile = addHeld(stage, "File");
    stage.managers.objectives.shelf = stage.addTarget("MissingFile", *items.shelfFile);
}

} // namespace od

/*
 * Makes the manager's desk a target for objectives and sets the places where the document, coffee,
 * lunch and file are delivered. The places go to the document and item managers, along with the
 * shared drop parent, and the delivered coffee gets its steam here.
 */
#include "scenes/gameplay/office/effects.h"
#include "scenes/gameplay/office/rooms.h"

namespace od {

void addManagerRoom(Stage& stage) {
    Managers& managers = stage.managers;
    managers.objectives.managerDesk =
        stage.addTarget("ManagerDesk", stage.scenery.descendant("ManagerDesk"));

    DocumentManager& documents = managers.documents;
    documents.managersDeskDocument =
        stage.addDestination("Document", layoutPose("at.DeliveredDocument"));
    documents.managersDeskDocumentParent = stage.dropParent;

    PickDropController& items = managers.items;
    items.deskCoffeeCup = stage.addDestination("CoffeeCup", layoutPose("at.DeliveredCoffee"));
    items.deskLunch = stage.addDestination("LunchBox", layoutPose("at.DeliveredLunch"));
    items.deskFile = stage.addDestination("File", layoutPose("at.DeliveredFile"));
    items.deskCoffeeCupParent = items.deskLnchParent = items.deskFilearent = stage.dropParent;
    addSteam(*items.deskCoffeeCup);
}

} // namespace od

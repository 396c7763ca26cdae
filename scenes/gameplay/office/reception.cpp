/*
 * Makes targets of the reception's desk and scanner, hands the scanner on to its cutscene, and
 * finds the receptionist's head by name, so the receptionist must already exist.
 */
#include "scenes/gameplay/office/rooms.h"

namespace od {

void addReception(Stage& stage) {
    ObjectiveManager& objectives = stage.managers.objectives;
    stage.addTarget("Reception", stage.scenery.descendant("ReceptionDesk"));
    objectives.reception = world().find("Receptionist.head");

    SceneObject& scanner = addProp("Scanner");
    objectives.biometricScanner = stage.addTarget("Biometric", scanner);
    addScanCutscene(stage, scanner);

    stage.managers.cutscenes.introCutscene = createObject("IntroCutscene").add<Timeline>();
}

} // namespace od

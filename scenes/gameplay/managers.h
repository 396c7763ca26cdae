/*
 * Creates the gameplay managers, each on a scene object of its own, and gathers references to them
 * in one struct. The code that builds rooms and screens takes this struct, stores the objects it
 * makes in the managers' fields and connects clicks and events to their methods.
 */
#pragma once

#include "game/interaction/objective_raycaster.h"
#include "game/interaction/player_controller.h"
#include "game/objectives/game_play_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/objectives/task_manager.h"
#include "game/progress/day_end_controller.h"
#include "game/props/coffee_manager.h"
#include "game/props/document_manager.h"
#include "game/props/pick_drop_controller.h"
#include "game/props/plants_watering.h"
#include "game/stations/cutscene_manager.h"
#include "game/stations/desktop_controller.h"
#include "game/stations/printer_controller.h"
#include "game/stations/smartphone_controller.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/ui_manager.h"
#include "platform/scene/world.h"

namespace od {

/// The gameplay scene's managers, whose fields the rooms and screens fill in. They are created in
/// this order: the HUD before the laptop, and the start of play last.
struct Managers {
    // Default initialisers run in the order of declaration, so moving a field changes when its
    // manager is created. Default construction makes a whole new set, whereas a copy of the struct
    // refers to the same managers.
    UIManager& hud = make<UIManager>();
    TutorialController& tutorial = make<TutorialController>();
    ObjectiveManager& objectives = make<ObjectiveManager>();
    TaskManager& tasks = make<TaskManager>();
    DayEndController& day = make<DayEndController>();
    PlayerController& player = make<PlayerController>();
    ObjectiveRaycaster& raycaster = make<ObjectiveRaycaster>();
    CutsceneManager& cutscenes = make<CutsceneManager>();
    DesktopController& laptop = make<DesktopController>();
    PrinterController& printer = make<PrinterController>();
    SmartphoneController& phone = make<SmartphoneController>();
    PickDropController& items = make<PickDropController>();
    DocumentManager& documents = make<DocumentManager>();
    CoffeeManager& coffee = make<CoffeeManager>();
    PlantsWatering& plants = make<PlantsWatering>();
    GamePlayController& game = make<GamePlayController>();

private:
    template <class Manager>
    static Manager& make() {
        // The component belongs to its scene object, not to this struct, so the reference is good
        // only while that object lives.
        return createObject("Manager").add<Manager>();
    }
};

} // namespace od

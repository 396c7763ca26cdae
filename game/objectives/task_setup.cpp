/*
 * Sets up the current task once: it shows the text and marker, readies the props and tutorials the
 * task needs, plays a voice cue and turns the view. The cue and the turn come from a constant
 * table keyed by task type, while the other effects sit in two switches, one by task and one by
 * objective. The current indices, types and text must be loaded beforehand, since they are read
 * from the manager's fields. A task with no row and no case still gets its text and marker.
 */
#include <array>

#include "game/audio/sound_controller.h"
#include "game/interaction/player_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/player/zelko_cam.h"
#include "game/progress/day_end_controller.h"
#include "game/props/cafe_collider.h"
#include "game/props/pick_drop_controller.h"
#include "game/props/plants_watering.h"
#include "game/stations/desktop_controller.h"
#include "game/stations/printer_controller.h"
#include "game/ui/tutorial_controller.h"
#include "game/ui/ui_manager.h"

namespace od {
namespace {

/// How the player is told about a task: where the view turns, and what is said.
struct Pointing {
    TaskType task;
    // Names a field of the manager, not an object, because the table is built at compile time and
    // the scene objects are known only at run time.
    Handle<SceneObject> ObjectiveManager::*target = nullptr;
    Cue voice = nullptr;
    // Degrees per second, for rows that give no speed of their own.
    float turnSpeed = 220;
};

// Gives null for a task without a row, such as PrintDoc, which then has no cue and no turn. The
// table is static, so the returned pointer stays valid.
const Pointing* pointingFor(TaskType task) {
    using enum TaskType;
    using At = ObjectiveManager;
    using Say = SoundController;
    static constexpr std::array kPointings{
        Pointing{SitAtDesk, &At::desktop, nullptr, 170},
        Pointing{LaptopLogin, nullptr, &Say::Workstation},
        Pointing{DownloadDoc, nullptr, &Say::CheckYourMail},
        Pointing{PickDoc, &At::document, &Say::CollectDocument, 170},
        Pointing{DeliverDoc, &At::managerDesk, nullptr, 200},
        Pointing{MakeCoffee, &At::coffeeMachine, &Say::ThankyouForDocument},
        Pointing{OpenCabinet, &At::cabinet, &Say::BatteryLowVo},
        Pointing{PickCharger, &At::charger},
        Pointing{PlugCharger, &At::wallSocket},
        Pointing{FindWrenchTool, &At::wrenchTool},
        Pointing{FixThePrinter, &At::printer, &Say::FixPrinterVo},
        Pointing{MakeCoffeeDeliver, &At::coffeeMachine},
        Pointing{PickCoffee, &At::deliveryCoffeeCup},
        Pointing{DeliverCoffee, &At::managerDesk},
        Pointing{PickWateringCan, &At::wateringCan, &Say::PlantsAreDeadVo},
        Pointing{WaterPlant1, &At::plant0},
        Pointing{WaterPlant2, &At::plant1},
        Pointing{WaterPlant3, &At::plant2},
        Pointing{WaterPlant4, &At::plant3},
        Pointing{GoToCafetria, &At::cafeIndicator, &Say::BreakTimeVo},
        Pointing{PickTheLunchFromCounter, &At::lunch},
        Pointing{DeliverLunchToManager, &At::managerDesk},
        Pointing{FindTheFile, &At::shelf, &Say::FindMeTheFileVo},
        Pointing{DeliverFileToManager, &At::managerDesk, &Say::CorretFileVo},
        Pointing{PickMessyCoffeeCup, &At::messyCoffeeCup, &Say::DeskMessyVo},
        Pointing{ThrowMessyCoffeeCup, &At::dustbin},
        Pointing{PickMessyWaterBottle, &At::messyWaterBottle},
        Pointing{ThrowMessyWaterBottle, &At::dustbin},
        Pointing{PickMessyTissuePaper, &At::messyTissuePaper},
        Pointing{ThrowMessyTissuePaper, &At::dustbin},
    };
    const auto* found = std::ranges::find(kPointings, task, &Pointing::task);
    return found == kPointings.end() ? nullptr : found;
}

} // namespace

void ObjectiveManager::OperationsAfterObjectiveCmplete() {
    // A task may have moved on behind the reward panel, and been set up there already.
    const std::pair task{currentObjectiveIndex, currentTaskIndex};
    // The exchange records the task even as it compares. The initial pair of -1 and -1 matches no
    // real task, so the first one, at 0 and 0, is set up; a second call for it finds 0 and 0 and
    // returns.
    if (std::exchange(setUpTask_, task) == task) return;

    UIManager::instance->UpdateObjectiveText(currentObjectiveText);
    HandleTaskIndication(currentTaskType);
    prepareTask();
    if (const Pointing* pointing = pointingFor(currentTaskType)) {
        // Either half of a row may be missing: LaptopLogin has a cue but no target, PickCharger a
        // target but no cue.
        if (pointing->voice) playCue(pointing->voice);
        // The arrow binds tighter than the member-pointer operator, so this reads the field of
        // this manager that the row names.
        if (pointing->target) turnTowards(this->*pointing->target, pointing->turnSpeed);
    }
    prepareObjective();
}

void ObjectiveManager::prepareTask() {
    const Handle<TutorialController> tutorial = TutorialController::instance;
    switch (currentTaskType) {
        case TaskType::BiometricScan:
            // Sets the yaw that the camera eases towards, and leaves the pitch alone. An auto-look
            // would overwrite this value, and the table has no row for this task that would start
            // one.
            PlayerController::instance->zelko_Cam->yRotation = kYawTowardsScanner;
            break;
        case TaskType::LaptopLogin: tutorial->EnableLoginTutorial(); break;
        case TaskType::DownloadDoc:
            tutorial->EnableMailOpenTutorial();
            tutorial->EnableMailDownloadTutorial();
            break;
        case TaskType::SendDoc: tutorial->EnableSendDocTutorial(); break;
        case TaskType::PrintDoc:
            // A PrintDoc task can also belong to another objective, as in PrintAndDeliverDocment
            // below. These tutorials are for the objective of the same name.
            if (currentObjectiveType != ObjectiveName::PrintDoc) break;
            tutorial->EnableDesktopCloseTutorial();
            tutorial->EnableEmailCheckTutorial();
            break;
        case TaskType::PickDoc: tutorial->EnableCollectDocumentTutorial(); break;
        case TaskType::OpenShop: tutorial->EnableShopOpenTutorial(); break;
        case TaskType::PickWateringCan:
            PlantsWatering::instance->EnableDrySoil();
            PickDropController::instnace->cabinetWateringCan->show();
            break;
        case TaskType::GoToCafetria: CafeCollider::instance->triggerEnabled = true; break;
        default: break;
    }
}

// Runs for each task that is set up, not once for each objective. The two resets therefore test
// the task type as well, or they would run again at the objective's other tasks.
void ObjectiveManager::prepareObjective() {
    switch (currentObjectiveType) {
        case ObjectiveName::NextDay: DayEndController::instance->EnableDayEndPanel(); break;
        case ObjectiveName::DownloadAndPrintDoument:
            if (currentTaskType == TaskType::DownloadDoc)
                DesktopController::instance->ResetEmailDownloadAndSend();
            break;
        case ObjectiveName::PrintAndDeliverDocment:
            if (currentTaskType == TaskType::PrintDoc)
                PrinterController::instance->ResetDocCheckedAndPrint();
            break;
        case ObjectiveName::CleanYourMessyWorkstation:
            PickDropController::instnace->desktopCollider->setEnabled(false);
            PickDropController::instnace->messyDesktop->show();
            break;
        default: break;
    }
}

} // namespace od

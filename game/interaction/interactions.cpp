/*
 * Links each task that is done by looking at something to the tag of that object and to the
 * function a tap runs. The rows hold plain function pointers, built by the templates below from a
 * manager's static handle and one of its methods, so the table is a compile-time constant although
 * the managers appear only at run time. The raycaster asks for the row of the current task and
 * compares its tag with what the player sees.
 */
#include "game/interaction/interactions.h"

#include <array>

#include "game/interaction/player_controller.h"
#include "game/props/cabinet.h"
#include "game/props/coffee_manager.h"
#include "game/props/document_manager.h"
#include "game/props/pick_drop_controller.h"
#include "game/stations/cutscene_manager.h"
#include "game/ui/ui_manager.h"

namespace od {
namespace {

// Instance is a reference to the handle variable itself, not to its value, so the handle is read
// at each call. The manager must exist by the time of the tap, but not when the table is built.
template <auto& Instance, auto Operation>
void call() {
    (*Instance.*Operation)();
}

template <auto Operation>
constexpr auto hud = &call<UIManager::instance, Operation>;
template <auto Operation>
constexpr auto player = &call<PlayerController::instance, Operation>;
template <auto Operation>
constexpr auto paper = &call<DocumentManager::instance, Operation>;
template <auto Operation>
constexpr auto coffee = &call<CoffeeManager::instance, Operation>;
template <auto Operation>
constexpr auto item = &call<PickDropController::instnace, Operation>;

// PlayCutscene takes an argument, which call() has no way to pass, hence this wrapper.
void scanFinger() {
    CutsceneManager::instance->PlayCutscene(CutsceneManager::CutsceneType::Biometric);
}

} // namespace

const Interaction* interactionFor(TaskType task) {
    using enum TaskType;
    using Items = PickDropController;
    // Static storage keeps returned pointers valid for the whole run, and the raycaster's listener
    // relies on that. Tags repeat, as "ManagerDesk" does, but a task has one row. A row without a
    // tap needs its own branch in SetupClickAction, because the click listener calls the tap
    // without testing it.
    static constexpr auto kInteractions = std::to_array<Interaction>({
        {EnterName, "Reception", hud<&UIManager::ShowNameInputPanel>},
        {BiometricScan, "Biometric", &scanFinger},
        {SitAtDesk, "Desk", player<&PlayerController::SitDown>},
        {LaptopLogin, "Laptop", hud<&UIManager::ShowLoginUI>},
        {DownloadDoc, "Email", hud<&UIManager::DownloadPDF>},
        {PrintDoc, "Printer", hud<&UIManager::ShowPrinterUI>},
        {PickDoc, "Document", paper<&DocumentManager::PickDocument>},
        {DeliverDoc, "ManagerDesk", paper<&DocumentManager::DropDocument>},
        {MakeCoffee, "CoffeeMachine", coffee<&CoffeeManager::MakeCoffeeWithMobilePickUp>},
        {DrinkCoffee, "CoffeeMachine", player<&PlayerController::DrinkCoffee>},
        {OpenCabinet, "Cabinet", &call<Cabinet::instance, &Cabinet::CabinetAnimation>},
        {PickCharger, "Charger", item<&Items::ChargerPick>},
        {PlugCharger, "WallSocket", item<&Items::ChargerDrop>},
        {FindWrenchTool, "RepairTool", item<&Items::RepairToolPick>},
        {FixThePrinter, "Printer"},
        {MakeCoffeeDeliver, "CoffeeMachine", coffee<&CoffeeManager::MakeCoffeeDeliverOne>},
        {PickCoffee, "CoffeeCup", item<&Items::CoffeeCupPick>},
        {DeliverCoffee, "ManagerDesk", item<&Items::CoffeeCupDrop>},
        {PickWateringCan, "WateringCan", item<&Items::WateringCanPick>},
        {WaterPlant1, "Plant"},
        {WaterPlant2, "Plant 2"},
        {WaterPlant3, "Plant 3"},
        {WaterPlant4, "Plant 4"},
        {PickTheLunchFromCounter, "LunchBox", item<&Items::LunchBoxPick>},
        {DeliverLunchToManager, "ManagerDesk", item<&Items::LunchBoxDrop>},
        {FindTheFile, "MissingFile", item<&Items::FilePick>},
        {DeliverFileToManager, "ManagerDesk", item<&Items::FileDrop>},
        {PickMessyCoffeeCup, "MessyCoffeeCup", item<&Items::MessyCoffeeCupPick>},
        {ThrowMessyCoffeeCup, "Dustbin", item<&Items::MessyCoffeeCupDrop>},
        {PickMessyWaterBottle, "MessyWaterBottle", item<&Items::MessyWaterBottlePick>},
        {ThrowMessyWaterBottle, "Dustbin", item<&Items::MessyWaterBottleDrop>},
        {PickMessyTissuePaper, "MessyTissuePaper", item<&Items::MessyTissuePaperPick>},
        {ThrowMessyTissuePaper, "Dustbin", item<&Items::MessyTissuePaperDrop>},
    });
    // PlugCharger finds the row tagged "WallSocket"; SendDoc has no row, so the result is null.
    const auto* found = std::ranges::find(kInteractions, task, &Interaction::task);
    return found == kInteractions.end() ? nullptr : found;
}

bool isDoneOnLaptop(TaskType task) {
    using enum TaskType;
    return task == LaptopLogin || task == DownloadDoc || task == SendDoc || task == OpenShop ||
           task == OrderWateringCan;
}

} // namespace od

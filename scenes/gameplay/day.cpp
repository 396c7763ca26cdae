/*
 * Writes out the working day as plain data: 21 objectives in order, each with a name, a headline
 * and the tasks under it. The first ten have one task each, the next ten have two to six, and the
 * last is a single farewell. The list is built anew on every call and returned by value, so a
 * caller may change its own without touching another. Nothing here decides when a task is done.
 */
#include "scenes/gameplay/day.h"

namespace od {
namespace {

// Names the three fields it sets, so whatever else Objectives holds keeps its default. The text
// and the tasks come by value and are moved on, which spares a second copy of the string and the
// vector.
Objectives objective(ObjectiveName name, std::string text, std::vector<Tasks> tasks) {
    return {.objectiveName = name, .objectiveText = std::move(text), .subtasks = std::move(tasks)};
}

} // namespace

// The last entry has to stay last: listedObjectives drops it by position, so with 21 entries a
// list shows 20, and anything added after NextDay would be hidden while NextDay appeared. Only the
// TaskType names are brought in bare, because the two enums share names such as EnterName and
// would clash; Goal:: marks the other. Task types recur, PrintDoc under three objectives for one,
// so a type alone doesn't tell the objective. Neighbours build on one another: the can is ordered
// just before the plants are watered.
std::vector<Objectives> officeDay() {
    using Goal = ObjectiveName;
    using enum TaskType;
    // clang-format off
    return {
        objective(Goal::EnterName, "Check in at the reception",
                  {{EnterName, "Fill in your ID card at the desk"}}),
        objective(Goal::BiometricScan, "Scan your fingerprint",
                  {{BiometricScan, "Use the scanner by the door"}}),
        objective(Goal::SitAtDesk, "Find your desk",
                  {{SitAtDesk, "Sit down at your desk"}}),
        objective(Goal::LaptopLogin, "Log in to your laptop",
                  {{LaptopLogin, "Log in at your desk"}}),
        objective(Goal::DownloadDoc, "Download the report",
                  {{DownloadDoc, "Download it from your mail"}}),
        objective(Goal::SendDoc, "Send the report to the printer",
                  {{SendDoc, "Send it from your mail"}}),
        objective(Goal::PrintDoc, "Print the report",
                  {{PrintDoc, "Print it at the printer"}}),
        objective(Goal::PickDoc, "Collect the report",
                  {{PickDoc, "Take it from the tray"}}),
        objective(Goal::DeliverDoc, "Take the report to the manager",
                  {{DeliverDoc, "Put it on the manager's desk"}}),
        objective(Goal::MakeCoffee, "Treat yourself to a coffee",
                  {{MakeCoffee, "Use the coffee machine"}}),
        objective(Goal::ChargeYourPhone, "Charge your phone",
                  {{OpenCabinet, "Open the supply cabinet"},
                   {PickCharger, "Take the charger"},
                   {PlugCharger, "Plug it in by your desk"}}),
        objective(Goal::DownloadAndPrintDoument, "Print the revised report",
                  {{SitAtDesk, "Sit down at your desk"},
                   {DownloadDoc, "Download the report"},
                   {SendDoc, "Send it to the printer"},
                   {PrintDoc, "Start the printer"}}),
        objective(Goal::FixTheJamPrinter, "Fix the jammed printer",
                  {{FindWrenchTool, "Get the wrench from the cabinet"},
                   {FixThePrinter, "Hold to repair the printer"}}),
        objective(Goal::PrintAndDeliverDocment, "Deliver the revised report",
                  {{PrintDoc, "Print it at the printer"},
                   {PickDoc, "Take it from the tray"},
                   {DeliverDoc, "Put it on the manager's desk"}}),
        objective(Goal::MakeAndDeliverCoffe, "Bring the manager a coffee",
                  {{MakeCoffeeDeliver, "Use the coffee machine"},
                   {PickCoffee, "Take the cup"},
                   {DeliverCoffee, "Put it on the manager's desk"}}),
        objective(Goal::BuyTheWateringCan, "Order a watering can",
                  {{SitAtDesk, "Sit down at your desk"},
                   {OpenShop, "Open the shop"},
                   {OrderWateringCan, "Buy the watering can"}}),
        objective(Goal::WaterTheOfficePlants, "Water the office plants",
                  {{PickWateringCan, "Get the can from the cabinet"},
                   {WaterPlant1, "Hold to water the first plant"},
                   {WaterPlant2, "Water the second plant"},
                   {WaterPlant3, "Water the third plant"},
                   {WaterPlant4, "Water the last plant"}}),
        objective(Goal::DeliverLunchToManager, "Fetch the manager's lunch",
                  {{GoToCafetria, "Walk into the cafeteria"},
                   {PickTheLunchFromCounter, "Take the lunch box"},
                   {DeliverLunchToManager, "Put it on the manager's desk"}}),
        objective(Goal::FindMissingFile, "Find the missing file",
                  {{FindTheFile, "Search the file shelf"},
                   {DeliverFileToManager, "Put it on the manager's desk"}}),
        objective(Goal::CleanYourMessyWorkstation, "Tidy up your desk",
                  {{PickMessyCoffeeCup, "Pick up the old cup"},
                   {ThrowMessyCoffeeCup, "Throw it in the bin"},
                   {PickMessyWaterBottle, "Pick up the bottle"},
                   {ThrowMessyWaterBottle, "Throw it in the bin"},
                   {PickMessyTissuePaper, "Pick up the tissue"},
                   {ThrowMessyTissuePaper, "Throw it in the bin"}}),
        objective(Goal::NextDay, "Time to go home",
                  {{ExploreOffice, "See you tomorrow"}}),
    };
    // clang-format on
}

} // namespace od

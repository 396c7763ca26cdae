/*
 * Turns objective and task kinds into their names by using the enum value as an index into a
 * constant table. Each table must keep the order of its enum: the assertions compare just the
 * lengths, so two swapped names would still compile.
 */
#include "game/objectives/objectives.h"

#include <array>

namespace od {
namespace {

// clang-format off
constexpr std::array kObjectiveNames{
    "EnterName", "BiometricScan", "SitAtDesk", "LaptopLogin", "DownloadDoc", "PrintDoc", "PickDoc",
    "DeliverDoc", "MakeCoffee", "DrinkCoffee", "ThrowCoffeeCup", "ExploreOffice", "SendDoc",
    "ChargeYourPhone", "DownloadAndPrintDoument", "FixTheJamPrinter", "PrintAndDeliverDocment",
    "MakeAndDeliverCoffe", "BuyTheWateringCan", "WaterTheOfficePlants", "DeliverLunchToManager",
    "FindMissingFile", "CleanYourMessyWorkstation", "NextDay",
};

// PrintDoc is 5 in both tables, but DeliverLunchToManager is 20 among the objectives and 31 here,
// so a value of one enum must not be cast to the other.
constexpr std::array kTaskNames{
    "EnterName", "BiometricScan", "SitAtDesk", "LaptopLogin", "DownloadDoc", "PrintDoc", "PickDoc",
    "DeliverDoc", "MakeCoffee", "DrinkCoffee", "ThrowCoffeeCup", "ExploreOffice", "SendDoc",
    "ChargePhone", "OpenCabinet", "PickCharger", "PlugCharger", "FindWrenchTool", "FixThePrinter",
    "MakeCoffeeDeliver", "PickCoffee", "DeliverCoffee", "OpenShop", "OrderWateringCan",
    "PickWateringCan", "WaterPlant1", "WaterPlant2", "WaterPlant3", "WaterPlant4", "GoToCafetria",
    "PickTheLunchFromCounter", "DeliverLunchToManager", "FindTheFile", "DeliverFileToManager",
    "PickMessyCoffeeCup", "ThrowMessyCoffeeCup", "PickMessyWaterBottle", "ThrowMessyWaterBottle",
    "PickMessyTissuePaper", "ThrowMessyTissuePaper",
};
// clang-format on

static_assert(kObjectiveNames.size() == std::size_t(ObjectiveName::NextDay) + 1);
// The last kind has the value 39, so 40 names are needed. A kind added after it must take its
// place here, or a forgotten name goes unnoticed.
static_assert(kTaskNames.size() == std::size_t(TaskType::ThrowMessyTissuePaper) + 1);

} // namespace

// A value outside the enum makes at() throw std::out_of_range.
std::string_view nameOf(ObjectiveName objective) {
    return kObjectiveNames.at(static_cast<std::size_t>(objective));
}

std::string_view nameOf(TaskType task) {
    return kTaskNames.at(static_cast<std::size_t>(task));
}

} // namespace od

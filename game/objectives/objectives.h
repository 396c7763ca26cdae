#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace od {

// The first kinds of objective and of task have the same names and values.
#define OD_KINDS_OF_BOTH                                                                          \
    EnterName, BiometricScan, SitAtDesk, LaptopLogin, DownloadDoc, PrintDoc, PickDoc, DeliverDoc, \
        MakeCoffee, DrinkCoffee, ThrowCoffeeCup, ExploreOffice, SendDoc

enum class ObjectiveName {
    OD_KINDS_OF_BOTH,
    ChargeYourPhone,
    DownloadAndPrintDoument,
    FixTheJamPrinter,
    PrintAndDeliverDocment,
    MakeAndDeliverCoffe,
    BuyTheWateringCan,
    WaterTheOfficePlants,
    DeliverLunchToManager,
    FindMissingFile,
    CleanYourMessyWorkstation,
    NextDay,
};

enum class TaskType {
    OD_KINDS_OF_BOTH,
    ChargePhone,
    OpenCabinet,
    PickCharger,
    PlugCharger,
    FindWrenchTool,
    FixThePrinter,
    MakeCoffeeDeliver,
    PickCoffee,
    DeliverCoffee,
    OpenShop,
    OrderWateringCan,
    PickWateringCan,
    WaterPlant1,
    WaterPlant2,
    WaterPlant3,
    WaterPlant4,
    GoToCafetria,
    PickTheLunchFromCounter,
    DeliverLunchToManager,
    FindTheFile,
    DeliverFileToManager,
    PickMessyCoffeeCup,
    ThrowMessyCoffeeCup,
    PickMessyWaterBottle,
    ThrowMessyWaterBottle,
    PickMessyTissuePaper,
    ThrowMessyTissuePaper,
};

#undef OD_KINDS_OF_BOTH

std::string_view nameOf(ObjectiveName objective);
std::string_view nameOf(TaskType task);

struct Tasks {
    TaskType taskType{};
    /// The task's line in the task list.
    std::string taskText;
    /// A marker in the world, shown while a task of this type is current. May be empty.
    Handle<SceneObject> taskIndication;
};

struct Objectives {
    ObjectiveName objectiveName{};
    std::string objectiveText;
    /// A marker that a tap on the action button hides. May be empty.
    Handle<SceneObject> objectiveIndication;
    /// At least one.
    std::vector<Tasks> subtasks;
};

} // namespace od

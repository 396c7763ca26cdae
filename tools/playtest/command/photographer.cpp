#include "tools/playtest/command/photographer.h"

#include "game/interaction/player_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/progress/day_end_controller.h"
#include "game/stations/desktop_controller.h"
#include "game/ui/ad_break_handler.h"
#include "game/ui/loading_screen.h"
#include "game/ui/ui_manager.h"
#include "platform/core/application.h"
#include "platform/core/clocks.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/world.h"
#include "tools/playtest/choices.h"

namespace od {
namespace {

/// Something on screen, and the seconds that it takes to come to rest.
using Subjects = std::map<std::string, double>;

constexpr double kPopInTime = 0.7;

void addPanels(Subjects& subjects) {
    const UIManager& hud = *UIManager::instance;
    const DayEndController& day = *DayEndController::instance;
    const auto adBreak = world().findComponent<AdBreakHandler>();
    const std::map<std::string, Element> panels{
        {"Welcome", hud.continueButton},
        {"NameCard", hud.nameInputPanel},
        {"Reward", hud.objectiveCompletePanel},
        {"TaskList", hud.taskPanel},
        {"Settings", hud.settingsPanel},
        {"DayStart", day.dayStartPanel},
        {"DayEnd", day.dayEndPanel},
        {"AdBreak", adBreak->adBreakPanel},
    };
    for (const auto& [name, panel] : panels) {
        if (panel->isShown()) subjects["panel-" + name] = kPopInTime;
    }
}

void addTask(Subjects& subjects) {
    const ObjectiveManager& objectives = *ObjectiveManager::instance;
    const std::string task = fmt::format("task-{:02}-{}", objectives.currentObjectiveIndex,
                                         nameOf(objectives.currentTaskType));
    if (UIManager::isStationViewOpen()) {
        if (const Element button = buttonAtStation()) {
            subjects[fmt::format("{}-{}", task, button->name)] = kPopInTime;
        }
    } else if (!PlayerController::instance->player->isShown()) {
        subjects[task + "-scene"] = 2.5;
    } else if (offeredAction() || isCurrentTask(TaskType::GoToCafetria)) {
        subjects[task] = 0.6;
        if (PlayerController::instance->holdButton->isPressed()) subjects[task + "-held"] = 1;
    }
}

Subjects subjectsOnScreen() {
    if (!application().hasFocus()) return {{"screen-Ad", 0.3}};

    Subjects subjects{{"screen-" + sceneLoader().activeName(), kPopInTime}};
    const auto loading = world().findComponent<LoadingScreen>();
    if (loading && loading->LoadingScreenPanel->isShown()) return {{"screen-Loading", 2.5}};
    for (const char* button :
         {"Play", "ConsentAccept", "ReviewLater", "RateLater", "OfflineRetry"}) {
        if (usableNamed({button})) subjects[fmt::format("button-{}", button)] = kPopInTime;
    }
    if (isAtWork()) {
        addPanels(subjects);
        addTask(subjects);
    }
    return subjects;
}

} // namespace

Photographer::Photographer(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void Photographer::watch() {
    const Subjects subjects = subjectsOnScreen();
    std::erase_if(posing_, [&](const auto& entry) { return !subjects.contains(entry.first); });

    const double now = clocks().wallTime();
    for (const auto& [subject, restTime] : subjects) {
        const double since = posing_.try_emplace(subject, now).first->second;
        if (now - since >= restTime) shoot(subject);
    }
}

void Photographer::shoot(const std::string& subject) {
    if (!taken_.insert(subject).second) return;
    savePng(Run::get<Renderer>().capture(),
            folder_ / fmt::format("{:03}-{}.png", taken_.size(), subject));
}

} // namespace od

/*
 * Walks the player through a list of objectives, each made of subtasks, and keeps the current one
 * of both in fields that other code reads. StartObjectives picks the starting objective and loads
 * it; each finished task then arrives at CompleteCurrentTask, which moves to the next subtask or,
 * after the last, to the next objective. Progress is reported as levels, numbered one above the
 * list index. When the list is used up, play stops and the gameplay controller ends the game.
 */
#include "game/objectives/objective_manager.h"

#include "game/interaction/player_controller.h"
#include "game/objectives/game_play_controller.h"
#include "game/objectives/task_manager.h"
#include "game/player/zelko_cam.h"
#include "game/progress/custom_debug.h"
#include "game/progress/day_end_controller.h"
#include "game/ui/ui_manager.h"
#include "monetization/core/quorvex.h"
#include "monetization/remote_config/firebase_manager.h"
#include "platform/storage/prefs.h"
#include "platform/tween/tween.h"

namespace od {
namespace {

constexpr const char* kWelcomeKey = "WelcomePanelFirstTime";
// Compared with the zero-based index, so it first applies to the eleventh objective.
constexpr int kFirstObjectiveWithAutoHide = 10;

void reportLevel(FirebaseManager::LevelStatus status, int level) {
    Quorvex::Instance()->logLevelProgression(status, FirebaseManager::LevelType::Classic, level,
                                             FirebaseManager::LevelFailReason::NotApplicable);
}

} // namespace

void ObjectiveManager::onCreate() {
    // The first manager stays; a later one destroys its whole object before it can read or change
    // anything.
    if (instance) return object().destroy();
    instance = *this;
    welcomePanelFirstTime = prefs().getInt(kWelcomeKey, welcomePanelFirstTime);
}

void ObjectiveManager::StartObjectives() {
    // Read before the branch, because beginFirstDay sets the field to 1 and the test further down
    // would then take the first day for a later one.
    const bool isFirstDay = welcomePanelFirstTime == 0;
    isFirstDay ? beginFirstDay() : beginLaterDay();
    // A later day starts at index 1, so a list with a single objective ends here too. Returning
    // before playing_ is set means no task is started.
    if (currentObjectiveIndex >= std::ssize(allObjectives)) {
        return CustomDebug::LogError("Objective list is empty in ObjectiveManager.");
    }

    playing_ = true;
    taskNum = currentTaskIndex + 1;
    reportLevelStart();
    loadObjective();
    CustomDebug::LogFormat("Starting First Task: {}", nameOf(currentTaskType));
    // Comes after loadObjective, which fills the currentObjective passed here.
    TaskManager::instance->InstantiateSubTasks(currentObjective);
    // On the first day the welcome comes first, and its continue button types the objective.
    if (!isFirstDay) UIManager::instance->UpdateObjectiveText(currentObjectiveText);
    HandleTaskIndication(currentTaskType);
}

void ObjectiveManager::beginFirstDay() {
    delayedCall(*this, 0.5f, [] { UIManager::instance->ShowWelcomePanel(); });
    DayEndController::instance->UpdateDayStartText();
    welcomePanelFirstTime = 1;
    // Saved at once, so the next start counts as a later day even if this one is not finished.
    prefs().setInt(kWelcomeKey, 1);
    currentObjectiveIndex = 0;
    turnTowards(reception, 190);
}

void ObjectiveManager::beginLaterDay() {
    DayEndController::instance->UpdateDayStartText();
    DayEndController::instance->EnableDayStartPanel();
    // Later days skip the objective at index 0, the one the first day begins with.
    currentObjectiveIndex = 1;
    PlayerController::instance->zelko_Cam->yRotation = kYawTowardsScanner;
}

void ObjectiveManager::CompleteCurrentTask() {
    // Reports that come in after the last objective are ignored; going on would index past the end
    // of the list.
    if (!playing_) return;

    taskNum = currentTaskIndex + 1;
    logInfo("Objective : {}", levelNum);
    logInfo("Task Complete : {}", taskNum);
    TaskManager::instance->MarkTaskComplete(currentTaskIndex);

    // With three subtasks, finishing index 0 moves to 1 and gives taskNum 2, and the next task
    // begins. Finishing index 2 moves to 3, which is no longer below the size, so the objective is
    // complete.
    taskNum = ++currentTaskIndex + 1;
    logInfo("Objective : {}", levelNum);
    logInfo("Task Start : {}", taskNum);
    if (currentTaskIndex < std::ssize(currentObjective.subtasks)) return beginNextTask();

    // Must be back at 0 before the next objective loads, because loadTask uses it to pick the
    // subtask.
    currentTaskIndex = 0;
    taskNum = 1;
    CustomDebug::Log("🎉 All Tasks completed!");
    CompleteCurrentObjective();
}

void ObjectiveManager::completeCurrentTaskAfter(float delay, Action first) {
    // Marks the time in which the task is done but not yet counted, so that it is not offered a
    // second time.
    reportPending_ = true;
    delayedCall(*this, delay, [this, first = std::move(first)] {
        reportPending_ = false;
        // Runs before the task is completed, so it still sees the finished task as the current
        // one. It may be empty.
        if (first) first();
        CompleteCurrentTask();
    });
}

void ObjectiveManager::beginNextTask() {
    if (currentObjectiveIndex >= kFirstObjectiveWithAutoHide && !UIManager::isStationViewOpen()) {
        delayedCall(*this, 1, [] {
            UIManager& hud = *UIManager::instance;
            hud.autohHideTaskPanelCororutine = hud.startRoutine(hud.AutoHideTaskPanel());
        });
    }
    loadTask();
    OperationsAfterObjectiveCmplete();
}

void ObjectiveManager::CompleteCurrentObjective() {
    // Kept apart from levelNum, which reportLevelStart overwrites before the reward is offered.
    // Finishing index 3 gives finishedLevel 4, while levelNum has become 5 by the time the delayed
    // call runs.
    const int finishedLevel = levelNum = currentObjectiveIndex + 1;
    logInfo("Level Complete : {}", levelNum);
    reportLevel(FirebaseManager::LevelStatus::LevelComplete, levelNum);
    TaskManager::instance->MarkObjectiveComplete(currentObjectiveIndex);

    ++currentObjectiveIndex;
    reportLevelStart();
    if (currentObjectiveIndex >= std::ssize(allObjectives)) {
        playing_ = false;
        CustomDebug::Log("🎉 All objectives completed!");
        return GamePlayController::instance->EndGame();
    }

    loadObjective();
    logInfo("Starting First Objective: {}", nameOf(currentObjectiveType));
    TaskManager::instance->InstantiateSubTasks(currentObjective);
    delayedCall(*this, 0.5f, [finishedLevel] { offerReward(finishedLevel); });
}

void ObjectiveManager::offerReward(int finishedLevel) {
    Quorvex& quorvex = *Quorvex::Instance();
    logInfo("Ad Timer : {}", quorvex.getadTimerInter());
    // Both branches receive the same level; the time check only decides whether the complete panel
    // is shown first.
    if (quorvex.canShowInterBecauseOfTimeCheck()) {
        UIManager::instance->EnableObjectiveCompletePanel(finishedLevel);
    } else {
        UIManager::instance->ClaimWithoutObjectiveCompletePanel(finishedLevel);
    }
}

void ObjectiveManager::reportLevelStart() {
    levelNum = currentObjectiveIndex + 1;
    logInfo("Level Start : {}", levelNum);
    reportLevel(FirebaseManager::LevelStatus::LevelStart, levelNum);
}

void ObjectiveManager::loadObjective() {
    // The separate fields mirror parts of this entry, so change objectives through this method to
    // keep them in step.
    currentObjective = allObjectives.at(currentObjectiveIndex);
    currentObjectiveType = currentObjective.objectiveName;
    currentObjectiveText = currentObjective.objectiveText;
    currentObjectiveIndication = currentObjective.objectiveIndication;
    loadTask();
}

void ObjectiveManager::loadTask() {
    const Tasks& task = currentObjective.subtasks.at(currentTaskIndex);
    currentTaskType = task.taskType;
    currentTaskText = task.taskText;
    currentTaskIndication = task.taskIndication;
}

void ObjectiveManager::HandleTaskIndication(TaskType type) {
    // One pass hides every marker and remembers the first task of this type in list order. The
    // marker is shown after the loop, since a later step of the pass could otherwise hide it
    // again.
    const Tasks* first = nullptr;
    for (const Objectives& objective : allObjectives) {
        for (const Tasks& task : objective.subtasks) {
            if (task.taskIndication) task.taskIndication->hide();
            if (!first && task.taskType == type) first = &task;
        }
    }
    if (!first) return;
    logInfo("Current Task Type : {}", nameOf(type));
    if (first->taskIndication) first->taskIndication->show();
}

void ObjectiveManager::turnTowards(Handle<SceneObject> target, float degreesPerSecond) {
    PlayerController::instance->zelko_Cam->playerAutoRotateandFaceTargetobject(
        *target, degreesPerSecond, true);
}

bool isCurrentTask(TaskType type) {
    return ObjectiveManager::instance->currentTaskType == type;
}

void completeIfCurrent(TaskType type) {
    // Lets a station report its task without knowing whether it was asked for; a report for
    // another task has no effect.
    if (isCurrentTask(type)) ObjectiveManager::instance->CompleteCurrentTask();
}

} // namespace od

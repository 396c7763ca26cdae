#pragma once

#include <utility>

#include "game/objectives/objectives.h"

namespace od {

/// Walks through the day's objectives. The day moves on only when someone reports the current
/// task done.
class ObjectiveManager : public Component {
public:
    static inline Handle<ObjectiveManager> instance;

    /// The current objective and task, counted from 1.
    int levelNum = 0;
    int taskNum = 0;
    std::vector<Objectives> allObjectives;

    Objectives currentObjective;
    int currentObjectiveIndex = 0;
    ObjectiveName currentObjectiveType{};
    std::string currentObjectiveText;
    Handle<SceneObject> currentObjectiveIndication;

    int currentTaskIndex = 0;
    TaskType currentTaskType{};
    std::string currentTaskText;
    Handle<SceneObject> currentTaskIndication;

    int welcomePanelFirstTime = 0;

    // What the view is turned towards.
    Handle<SceneObject> biometricScanner, desktop, printer, document, managerDesk, coffeeMachine;
    Handle<SceneObject> cabinet, charger, wallSocket, wrenchTool, deliveryCoffeeCup, wateringCan;
    Handle<SceneObject> plant0, plant1, plant2, plant3, cafeIndicator, lunch, shelf;
    Handle<SceneObject> messyCoffeeCup, messyTissuePaper, messyWaterBottle, dustbin, reception;

    void StartObjectives();

    /// Does nothing before the start or after the last objective.
    void CompleteCurrentTask();
    /// After `delay` unscaled seconds, runs `first` and reports whichever task is then current.
    void completeCurrentTaskAfter(float delay, Action first = {});
    /// Whether such a report is on its way. An action must not be repeated meanwhile: its second
    /// report would skip the next task.
    bool isReportPending() const { return reportPending_; }

    /// Sets up the current task: its text, marker, prompts, voice line and the turn towards it.
    /// For an objective's first task, this waits until the last one's reward has been claimed.
    /// A task is set up once: a second call for it does nothing.
    void OperationsAfterObjectiveCmplete();
    /// Shows the marker of the list's first task of that type, and no other.
    void HandleTaskIndication(TaskType type);

    /// Turns the player's view, with manual looking suspended.
    static void turnTowards(Handle<SceneObject> target, float degreesPerSecond);

private:
    static constexpr float kYawTowardsScanner = 122;

    void onCreate() override;
    void beginFirstDay();
    void beginLaterDay();
    void reportLevelStart();
    void loadObjective();
    void loadTask();
    void beginNextTask();
    void CompleteCurrentObjective();
    /// `finishedLevel` is the number of the objective that has just ended.
    static void offerReward(int finishedLevel);
    void prepareTask();
    void prepareObjective();

    bool playing_ = false;
    bool reportPending_ = false;
    /// The objective and task indices of the task set up last.
    std::pair<int, int> setUpTask_{-1, -1};
};

bool isCurrentTask(TaskType type);
/// Reports the current task done, if it is of that type.
void completeIfCurrent(TaskType type);

} // namespace od

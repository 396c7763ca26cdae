#pragma once

#include <optional>

#include "game/objectives/objectives.h"

namespace od {

class Camera;
class Image;
class SpriteRenderer;

/// Looks through the middle of the screen each frame. When that meets the current task's object,
/// it outlines the object and offers the button that does the task.
class ObjectiveRaycaster : public Component {
public:
    static inline Handle<ObjectiveRaycaster> instance;

    bool isEnableRaycast = false;
    float rayDistance = 3;
    Handle<Camera> cam;
    Handle<SceneObject> lastOutlinedObj;
    /// Once the day's list is finished, the office's things are outlined whatever the task.
    bool isAlwaysAvailableActions = false;
    Handle<SpriteRenderer> plantSoilSprite1, plantSoilSprite2, plantSoilSprite3, plantSoilSprite4;
    Handle<Image> holdFillImage;
    float holdDuration = 2;
    RoutineHandle holdRoutine;

    void EnableRaycast() { isEnableRaycast = true; }
    void DisableRaycast();
    void HandleOutlineRaycast();
    void DisableLastOutline();

    static bool IsValidObjectiveTarget(TaskType type, std::string_view tag);
    bool IsAlwaysAvailableTag(std::string_view tag) const;

    void SetupClickAction(TaskType type);
    void ClearButtonListener();
    void AddListenerToClickButton(Action action);
    /// `fadeOutSprite`, which may be empty, fades with the button's fill.
    void AddListenerToHoldButton(Action onStartHold, Action onHoldComplete, Action onHoldCancel,
                                 Handle<SpriteRenderer> fadeOutSprite);
    void RepairToolHoldButton();
    void PlantsWateringHoldButton(int index);

private:
    void onCreate() override;
    void onUpdate() override;
    void look();
    void hideUnoffered();
    void outline(SceneObject& seen);
    Routine HoldToActivate(Action onComplete, Handle<SpriteRenderer> fadeOutSprite);
    /// Sets the hand-held tool to work, or to rest, and shows the fill meanwhile.
    void showWork(const SceneObject& tool, std::string_view parameter, bool working);

    /// The current task, once its thing has left the hand.
    std::optional<TaskType> putDownFor_;
    // What the buttons were last wired to do. The buttons are wired again on every frame of
    // looking, and their listeners read these rather than keep copies of their own.
    Action clickAction_;
    Action holdStart_;
    Action holdComplete_;
    Action holdCancel_;
    Handle<SpriteRenderer> holdFade_;
    // While looking, the buttons that are taken back are hidden only once the look is over.
    bool hidingLater_ = false;
    bool hideClick_ = false;
    bool hideHold_ = false;
};

} // namespace od

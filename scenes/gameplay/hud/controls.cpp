/*
 * Lays out the controls used during play on a canvas of their own: stick, look pad, crosshair,
 * task rows, action buttons and corner buttons. It only builds and connects; the player, raycaster
 * and task managers are given the pieces they work with, and the corner buttons call the UIManager
 * directly. Siblings are painted in the order they are added, so that order decides what lies on
 * top.
 */
#include "platform/ui/column.h"
#include "platform/ui/touch_controls.h"
#include "scenes/gameplay/hud/hud.h"
#include "scenes/gameplay/managers.h"
#include "scenes/style/widgets.h"

namespace od {
namespace {

void addStick(SceneObject& canvas) {
    SceneObject& area =
        addArea(canvas, "Stick", alignedTo(anchor::kBottomLeft, {30, 30}, {400, 400}));
    // A margin of 65 on each side of the 400 square leaves a circle 270 across, and the rim below
    // repeats it.
    addBox(area, filling(65), palette::kNavy.withAlpha(0.3f), kRound);
    addImage(area, "Rim", filling(65),
             {.color = kWhite.withAlpha(0.6f), .cornerRadius = kRound, .rimWidth = 5});
    auto& stick = area.add<Stick>();
    stick.travel = 95;
    stick.knob =
        addBox(area, centred({0, 0}, {124, 124}), kWhite.withAlpha(0.88f), kRound).object();
    addIcon(*stick.knob, filling(30), icon::kWalk, palette::kSlate);
}

void addCrosshair(SceneObject& canvas) {
    // The darker dot goes first and is wider, so 3.5 units of it show around the white one.
    addBox(canvas, centred({0, 0}, {18, 18}), palette::kNavy.withAlpha(0.55f), kRound);
    addBox(canvas, centred({0, 0}, {11, 11}), kWhite, kRound);
}

Button& addActionButton(SceneObject& canvas, const char* name, const char* caption, Color color,
                        char32_t symbol) {
    Button& button = addRoundButton(
        canvas, name, alignedTo(anchor::kBottomRight, {-110, 130}, {220, 220}), color, symbol);
    button.shortcuts = {Key::E, Key::Space};
    SceneObject& tag = addBox(button.object(), centredOn(anchor::kBottom, {0, -52}, {170, 48}),
                              palette::kNavy, kRound)
                           .object();
    addLabel(tag, filling(), caption, bold(26, kWhite));
    // Both action buttons have the same place and the same keys, so they start hidden and are
    // meant to be shown one at a time.
    button.object().hide();
    return button;
}

void addActionButtons(SceneObject& canvas, Managers& managers) {
    managers.player.ClickButton =
        addActionButton(canvas, "Action", "TAP  ·  E", palette::kCoral, icon::kTap);
    managers.player.holdButton =
        addActionButton(canvas, "Hold", "HOLD  ·  E", palette::kTeal, icon::kHand);

    // The negative margin makes the ring larger than its button: 220 + 2 * 22 = 264 across. As the
    // button's child it hides and shrinks along with it, and it needs holdButton to be set first.
    Image& fill = addImage(managers.player.holdButton->object(), "Fill", filling(-22),
                           {.color = palette::kMustard, .rimWidth = 16});
    fill.fillMethod = FillMethod::Radial;
    fill.object().hide();
    managers.raycaster.holdFillImage = fill;
}

void addCornerButtons(SceneObject& canvas, UIManager& hud) {
    const auto add = [&](const char* name, float row, Color color, char32_t symbol) -> Button& {
        return addRoundButton(canvas, name,
                              alignedTo(anchor::kTopRight, {-28, -128 - row * 122}, {104, 104}),
                              color, symbol);
    };
    add("Tasks", 0, palette::kTeal, icon::kTasks).onClick.add(hud, &UIManager::ShowTaskPanel);
    Button& settings = add("Settings", 1, palette::kSlate, icon::kSettings);
    settings.onClick.add(hud, &UIManager::ShowSettingInputPanel);
    settings.shortcuts = {Key::Escape};
    add("Home", 2, palette::kSlate, icon::kHome).onClick.add(hud, &UIManager::HomeButton);
}

/// The current objective's tasks, below the banner.
void addTaskRows(SceneObject& canvas, TaskManager& tasks) {
    tasks.subTaskParent =
        addArea(canvas, "TaskRows", alignedTo(anchor::kTopLeft, {24, -128}, {480, 400}));
    tasks.subTaskParent->add<Column>(6.0f);

    // The pattern for a task row. It is hidden and hangs from the canvas, not from subTaskParent,
    // so it is not itself one of the column's rows.
    SceneObject& row =
        addBox(canvas, centred({0, 0}, {480, 52}), palette::kNavy.withAlpha(0.78f), kRound)
            .object();
    row.hide();
    auto& task = row.add<SubTask>();
    task.taskCompleted = addCheckBox(row, alignedTo(anchor::kLeft, {10, 0}, {34, 34}));
    // The check box ends at 10 + 34 = 44, so a left margin of 56 keeps the text 12 clear of it.
    task.subTaskText = addLabel(row, filling(56, 8, 14, 8), "", plain(26, kWhite, Align::Left));
    tasks.subTaskPrefab = row;
}

} // namespace

void addControls(Managers& managers) {
    SceneObject& canvas = addCanvas("Controls", order::kControls);
    managers.player.playerControlsCanvas = canvas;
    // Covers the whole canvas, so it comes first and the other controls lie over it.
    addArea(canvas, "LookPad", filling()).add<LookPad>();
    addStick(canvas);
    addCrosshair(canvas);
    addTaskRows(canvas, managers.tasks);
    addActionButtons(canvas, managers);
    addCornerButtons(canvas, managers.hud);
}

} // namespace od

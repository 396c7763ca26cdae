/*
 * Builds the two ways into the laptop's apps, a row of large icons on the desktop and a dock of
 * smaller ones, both from a single table. Each entry joins an app to the action that opens it and
 * to two fields of TutorialController. One loop can therefore make both buttons and store them
 * where the tutorial finds them. The unread mark and the arrows are hung on finished tiles, so
 * they have to come after the loop.
 */
#include <array>

#include "game/audio/sound_controller.h"
#include "scenes/gameplay/laptop/windows.h"

namespace od {
namespace {

// The sound plays whenever the object that carries this is enabled. It is put on the mail arrow,
// so the chime comes together with the arrow.
class MailChime : public Component {
    void onEnable() override { playCue(&SoundController::EmailSound); }
};

/// An app's two buttons: its icon on the desktop, and its place in the dock.
struct Launcher {
    App app;
    void (*open)(DesktopController&);
    // These point to members: they name a field of TutorialController but no particular object.
    // The loop below joins them to the real one with ".*".
    Handle<Button> TutorialController::*onDesktop;
    Handle<Button> TutorialController::*inDock;
};

using Tutorial = TutorialController;
// The lambdas capture nothing, so they turn into plain function pointers and the table can be
// constexpr. The tasks entry reads taskPanel only when it is tapped, so that window may be built
// after the launchers.
constexpr std::array kLaunchers{
    Launcher{apps::kMail, [](DesktopController& laptop) { laptop.EnableEmailPanel(); },
             &Tutorial::mailDesktopBtn, &Tutorial::emailDockBtn},
    Launcher{apps::kFiles, [](DesktopController& laptop) { laptop.EnableFilePanel(); },
             &Tutorial::fileDesktopBtn, &Tutorial::fileDockBtn},
    Launcher{apps::kCalendar, [](DesktopController& laptop) { laptop.EnableCalendarPanel(); },
             &Tutorial::calendarDesktopBtn, &Tutorial::calendarDockBtn},
    Launcher{apps::kTasks, [](DesktopController& laptop) { laptop.openWindow(laptop.taskPanel); },
             &Tutorial::taskDesktopBtn, &Tutorial::taskDockBtn},
    Launcher{apps::kShop, [](DesktopController& laptop) { laptop.EnableShopPanel(); },
             &Tutorial::storeDesktopBtn, &Tutorial::storeDockBtn},
    Launcher{apps::kSettings, [](DesktopController& laptop) { laptop.EnableSettingsPanel(); },
             &Tutorial::settingDesktopBtn, &Tutorial::settingDockBtn},
};

Button& addTile(SceneObject& row, const Launcher& launcher, DesktopController& laptop, float x,
                float size) {
    const App& app = launcher.app;
    // The row's name is part of the button's name, which keeps an app's two buttons apart: one
    // ends in "InIcons", the other in "InDock".
    Button& tile =
        addButton(row, fmt::format("{}In{}", app.name, row.name), centred({x, 0}, Vec2(size)),
                  {lighter(app.color), size / 4, app.color});
    addIcon(tile.object(), filling(size / 5), app.symbol, kWhite);
    // The function pointer is copied into the handler, but the laptop is held by reference and
    // must outlive the button.
    tile.onClick.add(laptop, [&laptop, open = launcher.open] { open(laptop); });
    return tile;
}

SceneObject& addUnreadMark(SceneObject& tile) {
    SceneObject& mark =
        addBox(tile, centredOn(anchor::kTopRight, {-8, -8}, {56, 56}), kWhite, kRound).object();
    addLabel(mark, filling(), "1", bold(34, palette::kCoral));
    // The mark is complete but hidden, and waits for the laptop to show it through
    // mailbuttonIndicator.
    mark.hide();
    return mark;
}

} // namespace

void addLaunchers(SceneObject& desktop, Managers& managers) {
    DesktopController& laptop = managers.laptop;
    TutorialController& tutorial = managers.tutorial;
    SceneObject& icons = addArea(desktop, "Icons", centred({0, -170}, {1400, 160}));
    SceneObject& dock = addImage(desktop, "Dock", alignedTo(anchor::kBottom, {0, 8}, {740, 112}),
                                 {palette::kCream.withAlpha(0.85f), 32})
                            .object();
    laptop.buttons = icons;
    laptop.bottomButtons = dock;

    // Slots are counted from the middle, so the row stays centred if an app is added. Six apps run
    // from -2.5 to 2.5, which puts the icons from -575 to 575 and the dock tiles from -300 to 300.
    // The widths of the row and the dock are fixed and would have to grow with the table.
    float slot = -(kLaunchers.size() - 1.0f) / 2;
    for (const Launcher& launcher : kLaunchers) {
        Button& tile = addTile(icons, launcher, laptop, slot * 230, 156);
        addLabel(tile.object(), centredOn(anchor::kBottom, {0, -32}, {210, 44}), launcher.app.name,
                 bold(32, kWhite));
        tutorial.*launcher.onDesktop = tile;
        tutorial.*launcher.inDock = addTile(dock, launcher, laptop, slot * 120, 94);
        ++slot;
    }

    // The mail and shop tiles are reached through the tutorial's handles, which are empty until
    // the loop has set them.
    laptop.mailbuttonIndicator = addUnreadMark(tutorial.mailDesktopBtn->object());
    tutorial.mailOpenArrow = addPointerArrow(tutorial.mailDesktopBtn->object(), anchor::kTop);
    tutorial.mailOpenArrow->add<MailChime>();
    tutorial.shopArrow = addPointerArrow(tutorial.storeDesktopBtn->object(), anchor::kTop);
}

} // namespace od

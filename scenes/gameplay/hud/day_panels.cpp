/*
 * Builds the two cards that open and close a day. Both take their upper half from addDayHeadline,
 * whose label starts empty and is handed to the DayEndController to be filled in, while the
 * buttons call back into that controller or the UIManager.
 */
#include "scenes/gameplay/hud/hud.h"
#include "scenes/gameplay/managers.h"
#include "scenes/style/widgets.h"

namespace od {
namespace {

/// Returns the headline, which the rules write.
TextLabel& addDayHeadline(SceneObject& card, char32_t symbol, Color sky, const char* note) {
    SceneObject& disc = addBox(card, centred({0, 120}, {150, 150}), sky, kRound).object();
    addIcon(disc, filling(26), symbol, palette::kMustard);
    // At the centre anchor, across adds nothing for the height, so -90 is the middle of this line
    // and -16 that of the headline above it.
    addLabel(card, across(anchor::kCentre, -90, 44, 40), note, plain(34, palette::kSlate));
    return addLabel(card, across(anchor::kCentre, -16, 84, 40), "", bold(76));
}

void addDayStartPanel(SceneObject& canvas, DayEndController& day) {
    day.dayStartPanel = addPanel(canvas, "DayStartPanel");
    SceneObject& card = addCard(*day.dayStartPanel, centred({0, 0}, {860, 680}), "Good morning!");
    day.dayStartText =
        addDayHeadline(card, icon::kSun, palette::kTeal, "Scan in, and let's get to work.");

    Button& start = addRaisedButton(
        card, "StartDay", alignedTo(anchor::kBottom, {0, 50}, {420, 120}), palette::kLeaf, "Start");
    start.shortcuts = {Key::Enter, Key::Space};
    start.onClick.add(day, &DayEndController::DayStartContinueButton);
}

void addDayEndPanel(SceneObject& canvas, DayEndController& day, UIManager& hud) {
    // One panel, known to both: the controller and the UIManager must refer to the same object, as
    // each has a button on it.
    day.dayEndPanel = hud.dayEndPanel = addPanel(canvas, "DayEndPanel");
    SceneObject& card =
        addCard(*day.dayEndPanel, centred({0, 0}, {860, 680}), "Well done!", palette::kCoral);
    day.dayEndText =
        addDayHeadline(card, icon::kMoon, palette::kNavy, "Every job is done. Get some rest!");

    addRaisedButton(card, "DayEndMenu", alignedTo(anchor::kBottomLeft, {50, 50}, {300, 120}),
                    palette::kSlate, "Menu", icon::kHome)
        .onClick.add(hud, &UIManager::DayEndButton);
    // The card is 860 wide: 50 + 300 for the menu button and 430 + 50 for this one leave 30
    // between them. Only this one has a key, so Enter goes on to the next day.
    Button& next =
        addRaisedButton(card, "NextDay", alignedTo(anchor::kBottomRight, {-50, 50}, {430, 120}),
                        palette::kLeaf, "Next day", icon::kSun);
    next.shortcuts = {Key::Enter};
    next.onClick.add(day, &DayEndController::DayEndContinueButton);
}

} // namespace

void addDayPanels(SceneObject& canvas, Managers& managers) {
    addDayStartPanel(canvas, managers.day);
    addDayEndPanel(canvas, managers.day, managers.hud);
}

} // namespace od

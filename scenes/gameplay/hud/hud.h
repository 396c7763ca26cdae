#pragma once

namespace od {

class SceneObject;
struct Managers;

/// Everything on the screen during play, but the laptop's and the printer's screens.
void buildHud(Managers& managers);

void addControls(Managers& managers);
void addStatusBar(Managers& managers);
void addPhone(SceneObject& canvas, Managers& managers);
void addWelcomePanel(SceneObject& canvas, Managers& managers);
void addIdCardPanel(SceneObject& canvas, Managers& managers);
void addTaskPanel(SceneObject& canvas, Managers& managers);
void addDayPanels(SceneObject& canvas, Managers& managers);
void addRewardPanel(Managers& managers);

} // namespace od

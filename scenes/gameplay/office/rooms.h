#pragma once

#include "scenes/gameplay/office/stage.h"

// The office's parts. Each makes its objects, and gives the managers those that they work with.
namespace od {

/// The scenery, its colliders, its light and its sound. Returns the scenery.
SceneObject& addBuilding();
void addPeople();

void addReception(Stage& stage);
void addScanCutscene(Stage& stage, SceneObject& scanner);
void addGlassDoor(Stage& stage);
/// Adds tracks that slide the glass door's leaves: 0 is shut and 1 is open.
void slideGlassDoor(Clip& clip, const SceneObject& scenery, Curve::Key from, Curve::Key to);

void addPlayerDesk(Stage& stage);
void addPhoneCharging(Stage& stage);
void addDeskMess(Stage& stage);
void addPrinter(Stage& stage);
void addCabinet(Stage& stage);
void addPlants(Stage& stage);
void addCoffeeStation(Stage& stage);
void addFileShelf(Stage& stage);
void addCafeteria(Stage& stage);
void addManagerRoom(Stage& stage);

/// Comes last: it marks the goals that the others have added.
void addMarkers(Stage& stage);

} // namespace od

/*
 * Assembles the gameplay scene: camera and player first, then the stage that the room builders
 * share, then the rooms and their props. Each builder takes what it needs from the stage and
 * stores handles in the managers, which is how the game rules reach the objects.
 */
#include "scenes/gameplay/office/office.h"

#include "game/props/item_flight.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/render/camera_director.h"
#include "scenes/gameplay/office/hands.h"
#include "scenes/gameplay/office/rooms.h"

namespace od {
namespace {

void addMainCamera(Managers& managers) {
    constexpr Color kSky = Color::hex(0xBFDDEE);
    SceneObject& camera = createObject("MainCamera");
    managers.raycaster.cam = camera.add<Camera>();
    managers.raycaster.cam->background = kSky;
    managers.raycaster.isEnableRaycast = true;
    managers.player.cameraDirector = camera.add<CameraDirector>();
    camera.add<AudioListener>();
}

/// Where the player's body is when it stands at that node.
SceneObject& addStandingPoint(std::string_view node) {
    SceneObject& point = addAnchor(node);
    point.setPosition(point.position() + kUp * kPlayerOriginHeight);
    return point;
}

PlayerRig addPlayer(Managers& managers) {
    const PlayerRig rig = addPlayerRig(layoutPose("at.Spawn"));
    managers.game.player = managers.player.player = managers.cutscenes.player = rig.body;
    managers.game.playerSpawnPoint = addStandingPoint("at.Spawn");
    managers.player.biometricFinalPosition = addStandingPoint("at.AfterScan");
    managers.player.zelko_Cam = rig.look;
    return rig;
}

SceneObject& addDropParent() {
    SceneObject& parent = createObject("PutDown");
    // Cancels kDroppedScale: a child with that local scale comes out at scale 1 in the world.
    parent.setLocalScale(Vec3(1 / kDroppedScale));
    return parent;
}

} // namespace

void buildOffice(Managers& managers) {
    addMainCamera(managers);
    const PlayerRig player = addPlayer(managers);
    // Braces evaluate from left to right, so the building stands before the arms and the drop
    // parent are made.
    Stage stage{managers, addBuilding(), player, addArms(player), addDropParent()};

    addHands(stage);
    addPeople();
    addReception(stage);
    addGlassDoor(stage);
    addPlayerDesk(stage);
    addPhoneCharging(stage);
    addDeskMess(stage);
    addPrinter(stage);
    addCabinet(stage);
    addPlants(stage);
    addCoffeeStation(stage);
    addFileShelf(stage);
    addCafeteria(stage);
    addManagerRoom(stage);
    // Stays last, since it reads the goals and swaps objective handles set by the builders above
    // for way posts.
    addMarkers(stage);
}

} // namespace od

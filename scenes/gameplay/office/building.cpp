/*
 * Puts up the office itself: it aims the sun, adds boxes for the floor, walls and furniture from
 * the layout model, starts a looping background hum and returns the instantiated office model.
 */
#include "platform/render/environment.h"
#include "platform/render/model.h"
#include "scenes/gameplay/office/rooms.h"

namespace od {
namespace {

void addWallsAndFurniture() {
    for (const ModelNode& node : Model::load("models/layout.glb").roots()) {
        const std::string& name = node.name;
        // Has to be tested before the general "solid." case, which would also match the floor but
        // leave out its layer and tag. Nodes with other prefixes are skipped, and so is the glass
        // door.
        if (name == "solid.Floor") {
            SceneObject& floor = addLayoutBox(name).object();
            floor.layer = Layer::Ground;
            floor.tag = "Floor";
        } else if (name.starts_with("barrier.")) {
            addLayoutBox(name).object().layer = Layer::IgnoreRaycast;
        } else if (name.starts_with("solid.") && name != "solid.GlassDoor") {
            addLayoutBox(name);
        }
    }
}

void addRoomTone() {
    auto& hum = createObject("RoomTone").add<AudioSource>();
    hum.clip = loadSound("RoomTone");
    hum.loop = hum.playAtStart = true;
    hum.channel = 0;
}

} // namespace

SceneObject& addBuilding() {
    // Steeper than the baked sunlight, most of which the ceiling's lamps outshine.
    lighting().sunDirection = glm::normalize(Vec3(0.3f, -0.88f, -0.36f));
    addWallsAndFurniture();
    addRoomTone();
    return Model::load("models/office.glb").instantiateAll();
}

} // namespace od

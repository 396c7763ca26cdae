/*
 * Places four plants that wilt while their soil is dry, and the watering can that the player
 * holds. Each plant gives its soil to the raycaster and the plant manager, and its position to the
 * can's water, which aims at the nearest pot. The leaves follow the opacity of the dry soil
 * sprite, so fading that sprite is enough to revive a plant.
 */
#include <array>

#include "game/props/water_collision_detector.h"
#include "scenes/gameplay/office/effects.h"
#include "scenes/gameplay/office/hands.h"
#include "scenes/gameplay/office/rooms.h"

namespace od {
namespace {

constexpr Color kWater = Color::hex(0x2E9BEA);
constexpr Color kDryEarth = Color::hex(0xD9B98A);

/// On a plant's leaves: they droop and yellow as much as the dry soil shows.
class Wilting : public Component {
public:
    explicit Wilting(SpriteRenderer& drySoil) : drySoil_(drySoil) {}

private:
    void onUpdate() override {
        // Soil that is no longer live counts as fully watered.
        const float thirst = drySoil_->isLive() ? drySoil_->color.a : 0;
        // Stores the new value and compares it with the old one, so the leaves are touched only
        // when the thirst changes.
        if (thirst == std::exchange(thirst_, thirst)) return;
        object().get<MeshRenderer>()->tint = blend(kWhite, Color{1.6f, 1, 0.6f}, thirst);
        // At a thirst of 0.5 the leaves stand at 0.9 of their height and are 1.03 times as wide.
        object().setLocalScale(blend(Vec3(1), Vec3(1.06f, 0.8f, 1.06f), thirst));
    }

    Handle<SpriteRenderer> drySoil_;
    float thirst_ = 0;
};

/// On the water: throws it so that it lands in the nearest pot, from wherever the player stands.
class WaterArc : public Component {
public:
    WaterArc(ParticleSystem& water, std::vector<Vec3> pots)
        : water_(water), pots_(std::move(pots)) {}

private:
    void onUpdate() override {
        constexpr float kFlightTime = 0.45f;
        const Vec3 spout = object().position();
        // There must be at least one pot, as the minimum of an empty range is undefined.
        const Vec3 pot =
            std::ranges::min(pots_, {}, [&](Vec3 at) { return squaredLength(at - spout); });
        // The upward part makes up for the fall during the flight. With gravity 7 and 0.45
        // seconds, it adds 1.575 to the speed, which gains the 0.71 that gravity takes away.
        const Vec3 velocity =
            (pot - spout) / kFlightTime + kUp * water_->gravity * kFlightTime / 2.0f;
        const float speed = glm::length(velocity);
        object().setRotation(lookAlong(velocity));
        // A spread of 3% either way keeps the drops from moving as one.
        water_->speed = {speed * 0.97f, speed * 1.03f};
    }

    Handle<ParticleSystem> water_;
    std::vector<Vec3> pots_;
};

ParticleSystem& addWater(SceneObject& can) {
    SceneObject& stream = addHiddenChild(partOf(can, "spout"), "Water");
    // The view model shows through walls, but the water falls into the world and belongs with it.
    stream.layer = Layer::Default;
    stream.add<WaterCollisionDetector>();
    auto& water = stream.add<ParticleSystem>();
    water.looping = water.collides = true;
    water.rate = 320;
    water.radius = 0.02f;
    water.coneAngle = 3.5f;
    water.gravity = 7;
    // Outlasts the 0.45 second flight, so drops reach the pot before they expire.
    water.lifetime = {0.8f, 0.8f};
    water.size = {0.01f, 0.018f};
    water.sizeOverLife = {{0, 0.8f}, {0.6f, 1.6f}};
    water.colorOverLife = {{0, kWater}, {1, blend(kWater, kWhite, 0.7f)}};
    return water;
}

void addWateringCan(Stage& stage, std::vector<Vec3> pots) {
    const HeldTool can = addHeldTool(stage, "WateringCan", "isWatering", 1, 0.08f);
    ParticleSystem& water = addWater(can.tool);
    water.object().add<WaterArc>(water, std::move(pots));
    // Stopped and not hidden, so that the last drops still fall.
    can.rest.event(0, water, &ParticleSystem::stop);
    // Waits for most of the 0.2 second blend into the working pose. The stream is built hidden, so
    // it has to be shown before it plays.
    can.work.event(0.15f, water, [&water] {
        water.object().show();
        water.play();
    });
    stage.managers.items.handWateringCan = can.tool;
    stage.managers.items.waterParticleEffect = water.object();
}

/// Returns the plant's dry soil.
SpriteRenderer& addSoil(SceneObject& plant, const std::string& tag) {
    SceneObject& soil = partOf(plant, "soil");
    soil.tag = tag;
    soil.add<BoxCollider>(Vec3(2, 0.2f, 2), kDown * 0.1f);

    SpriteRenderer& dry = addSprite(soil, "DrySoil", Vec2(2.05f), kDryEarth);
    dry.texture = shapeTexture(SpriteShape::Disc);
    dry.object().setLocalEuler({90, 0, 0});
    partOf(plant, "foliage").add<Wilting>(dry);
    return dry;
}

// Member pointers let one loop fill the separately named fields of both managers.
struct PlantFields {
    const char* prop;
    const char* tag;
    Handle<SceneObject> ObjectiveManager::*target;
    Handle<SpriteRenderer> ObjectiveRaycaster::*soil;
};

// The objective fields count from 0 while props and soil sprites count from 1, so Plant1 goes with
// plant0.
constexpr std::array kPlants{
    PlantFields{"Plant1", "Plant", &ObjectiveManager::plant0,
                &ObjectiveRaycaster::plantSoilSprite1},
    PlantFields{"Plant2", "Plant 2", &ObjectiveManager::plant1,
                &ObjectiveRaycaster::plantSoilSprite2},
    PlantFields{"Plant3", "Plant 3", &ObjectiveManager::plant2,
                &ObjectiveRaycaster::plantSoilSprite3},
    PlantFields{"Plant4", "Plant 4", &ObjectiveManager::plant3,
                &ObjectiveRaycaster::plantSoilSprite4},
};

} // namespace

void addPlants(Stage& stage) {
    Managers& managers = stage.managers;
    std::vector<Vec3> pots;
    for (const PlantFields& fields : kPlants) {
        SceneObject& plant = addProp(fields.prop);
        managers.objectives.*fields.target = stage.addTarget(fields.prop, plant, fields.tag);

        SpriteRenderer& soil = addSoil(plant, fields.tag);
        managers.raycaster.*fields.soil = managers.plants.drySoil.emplace_back(soil);
        // Copied once as the point to aim at, so a pot that moved later would be missed.
        pots.push_back(soil.object().position());

        SceneObject& sparkles = addSparkles(plant, Color::hex(0x9BE86B), 0.4f);
        sparkles.setPosition(meshBounds(partOf(plant, "foliage")).center());
        // Added in step with drySoil, one for each plant, in the order of kPlants.
        managers.plants.wateringCompEffect.emplace_back(sparkles);
    }
    addWateringCan(stage, std::move(pots));
}

} // namespace od

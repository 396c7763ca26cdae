#pragma once

#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace od {

/// A hidden child of `parent`, which throws glints over `radius` metres each time it is shown.
SceneObject& addSparkles(SceneObject& parent, Color color, float radius);
/// A hidden child of `parent`, which smokes for as long as it is shown.
SceneObject& addSmoke(SceneObject& parent);
/// Wisps over a "CoffeeCup". Returns their object.
SceneObject& addSteam(SceneObject& cup);

/// On a new child of `parent`.
SpriteRenderer& addSprite(SceneObject& parent, std::string name, Vec2 size, Color color);

} // namespace od

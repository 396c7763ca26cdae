#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

// What a player can tell by looking. Nothing here changes the scene.
namespace od {

using Element = Handle<SceneObject>;

/// Whether the gameplay scene has begun its day.
bool isAtWork();
bool isDayOver();

/// Whether a finger could press `element` now, and to some effect.
bool isUsable(Element element);
/// These give an empty handle when there is none.
Element firstUsable(std::initializer_list<Element> elements);
Element usableNamed(std::initializer_list<std::string_view> names);
/// The usable button of `panel` whose name begins with `prefix`.
Element usableWithin(Element panel, std::string_view prefix);
/// The tap button or the hold button, whichever is offered.
Element offeredAction();

std::vector<Element> usableButtons();

Vec3 eyePosition();
/// The middles of the live colliders with that tag, and points around them.
std::vector<Vec3> pointsOn(std::string_view tag);
/// The first of `points` where the game's ray would find `tag` from `eye`, even if slightly off.
std::optional<Vec3> firstInSight(const std::vector<Vec3>& points, std::string_view tag, Vec3 eye,
                                 float reach);

} // namespace od

#pragma once

#include "game/objectives/objectives.h"
#include "platform/ui/ui_rect.h"

namespace od {

/// The day's objectives in two columns that fill `place`. Returns their ticks, in order.
std::vector<Handle<SceneObject>> addObjectiveList(SceneObject& parent, const Place& place,
                                                  const std::vector<Objectives>& day);

} // namespace od

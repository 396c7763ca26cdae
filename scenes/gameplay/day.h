#pragma once

#include <span>

#include "game/objectives/objectives.h"

namespace od {

/// The day's objectives, without their markers.
std::vector<Objectives> officeDay();

/// The objectives that a list shows: all but the last, which only ends the day.
inline std::span<const Objectives> listedObjectives(const std::vector<Objectives>& day) {
    return std::span(day).first(day.size() - 1);
}

} // namespace od

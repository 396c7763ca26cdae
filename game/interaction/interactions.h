#pragma once

#include <string_view>

#include "game/objectives/objectives.h"

namespace od {

/// How a task is done by looking at something.
struct Interaction {
    TaskType task;
    /// The tag of the object to look at.
    std::string_view tag;
    /// What a tap does. Null for the tasks that take a held button.
    void (*tap)() = nullptr;

    bool putsDown() const {
        return tag == "ManagerDesk" || tag == "WallSocket" || tag == "Dustbin";
    }
};

/// Null for a task that is done some other way.
const Interaction* interactionFor(TaskType task);

/// Whether the task is done on the laptop's screen.
bool isDoneOnLaptop(TaskType task);

} // namespace od

#pragma once

#include "platform/scene/component.h"

namespace od {

/// The root of a tree of UI, as large as the screen. Made by `addCanvas`.
class Canvas : public Component {
public:
    /// Higher is nearer the player.
    const int order;
    /// An outside service's view, which takes input while the game stands still beneath it.
    bool isSystem = false;

    explicit Canvas(int sortOrder) : order(sortOrder) {}
};

/// Fades an object's whole tree, and can make it deaf to input.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool takesInput = true;
};

} // namespace od

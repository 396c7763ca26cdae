#pragma once

#include "platform/scene/scene_object.h"

namespace od {

/// Opens a shop's panel from a button in the scene.
class OrderFromShop : public Component {
public:
    Handle<SceneObject> ShowShopUI;

    void showpanel() { ShowShopUI->show(); }
};

/// Marks a shop's goods.
class OrderProducts : public Component {};

} // namespace od

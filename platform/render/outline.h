#pragma once

#include "platform/core/color.h"
#include "platform/render/listed.h"
#include "platform/scene/world.h"

namespace od {

/// While enabled, draws a line around the meshes of an object and its descendants. It starts
/// disabled.
class Outline : public Listed<Outline> {
public:
    /// What is outlined. When empty, the component's own object.
    Handle<SceneObject> target;
    Color color = Color::hex(0xFFC933);
    /// As a share of the screen's height.
    float width = 0.006f;

    explicit Outline(Handle<SceneObject> outlined = {}) : target(outlined) { setEnabled(false); }

    const SceneObject& subject() const { return target ? *target : object(); }

private:
    std::unique_ptr<Component> copy() const override { return std::make_unique<Outline>(*this); }
    void onCopied(const CopyMap& copies) override { copies.redirect(target); }
};

} // namespace od

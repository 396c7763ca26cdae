/*
 * Puts the office's objects together from two models: the layout says where things are and how
 * large their boxes are, and the props' model says what they look like. The two are joined by
 * names built from prefixes, so a renamed node breaks its callers. The targets made here also fill
 * the stage's table of goals.
 */
#include "scenes/gameplay/office/stage.h"

#include "platform/render/model.h"
#include "platform/render/outline.h"
#include "platform/render/virtual_camera.h"

namespace od {
namespace {

const Model& layoutModel() {
    return Model::load("models/layout.glb");
}

} // namespace

Pose layoutPose(std::string_view node) {
    return layoutModel().node(node).pose;
}

SceneObject& addAnchor(std::string_view node) {
    return layoutModel().instantiate(node);
}

Collider& addLayoutBox(std::string_view node) {
    const ModelNode& box = layoutModel().node(node);
    SceneObject& object = createObject(box.name);
    object.setPose(box.pose);
    // The node's scale is half the box's size: a scale of 0.5 gives a side of 1.
    return object.add<BoxCollider>(2.0f * box.scale);
}

Collider& addVolume(std::string_view node) {
    Collider& volume = addLayoutBox(node);
    volume.isTrigger = true;
    volume.object().layer = Layer::IgnoreRaycast;
    return volume;
}

SceneObject& addView(std::string_view node, float fieldOfView) {
    SceneObject& view = addAnchor(node);
    // Hidden before the camera is added, so that building a view does not take the picture away
    // from the player.
    view.hide();
    auto& camera = view.add<VirtualCamera>();
    camera.priority = 20;
    camera.fieldOfView = fieldOfView;
    return view;
}

SceneObject& addProp(std::string_view prop, const Pose& pose) {
    SceneObject& object = Model::load("models/props.glb").instantiate(prop);
    object.setPose(pose);
    return object;
}

SceneObject& addProp(std::string_view prop) {
    return addProp(prop, layoutPose(fmt::format("at.{}", prop)));
}

SceneObject& addProp(std::string_view prop, SceneObject& parent) {
    return Model::load("models/props.glb").instantiate(prop, &parent);
}

SceneObject& partOf(const SceneObject& prop, std::string_view part) {
    // Relies on the object keeping its model's name: "lid" of "Printer" is looked up as
    // "Printer.lid".
    return prop.descendant(fmt::format("{}.{}", prop.name, part));
}

SceneObject& addHiddenChild(SceneObject& parent, std::string name) {
    SceneObject& child = parent.addChild(std::move(name));
    child.hide();
    return child;
}

Clip& playWhenShown(SceneObject& object, Clip clip) {
    // The reference leads to the clip inside the animator, so tracks that the caller adds later
    // are played too.
    return object.add<Animator>().addState("playing", std::move(clip));
}

SceneObject& Stage::addTarget(const std::string& name, SceneObject& subject, std::string_view tag) {
    Collider& box = addLayoutBox("target." + name);
    // It is larger than its subject, and must not stand in the player's way.
    box.isTrigger = true;

    SceneObject& target = box.object();
    target.tag = tag.empty() ? name : tag;
    target.add<Outline>(subject);
    target.setParent(&subject);
    // Needs a "marker.<name>" node beside the "target.<name>" one. The key is the tag, so a second
    // target with the same tag would replace the first one's goal.
    goals[target.tag] = {box, layoutPose("marker." + name).position};
    return target;
}

SceneObject& Stage::addDestination(std::string_view prop, const Pose& pose) {
    SceneObject& object = addProp(prop, pose);
    object.setParent(&dropParent);
    object.hide();
    return object;
}

} // namespace od

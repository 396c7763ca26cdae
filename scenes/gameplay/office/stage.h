#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/audio/sound_controller.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/gameplay/managers.h"
#include "scenes/gameplay/player_rig.h"

// What the office's rooms and stations are put together from. Names such as "at.Printer" are nodes
// of the layout, and names such as "Printer" are roots of the props' model.
namespace od {

/// Later than the end of any clip.
inline constexpr float kForGood = 1e6f;

Pose layoutPose(std::string_view node);
/// An empty object at that node.
SceneObject& addAnchor(std::string_view node);
/// A collider in the shape of that node, on an object of its own.
Collider& addLayoutBox(std::string_view node);
/// The same, as a trigger that rays pass through.
Collider& addVolume(std::string_view node);
/// A hidden point of view at that node. Showing it takes the camera there.
SceneObject& addView(std::string_view node, float fieldOfView = 60);

SceneObject& addProp(std::string_view prop, const Pose& pose);
/// At the layout's "at.<prop>".
SceneObject& addProp(std::string_view prop);
/// At the origin of `parent`, and on its layer.
SceneObject& addProp(std::string_view prop, SceneObject& parent);
/// The prop's descendant "<prop>.<part>".
SceneObject& partOf(const SceneObject& prop, std::string_view part);
SceneObject& addHiddenChild(SceneObject& parent, std::string name);

/// Gives `object` an animator that plays the returned clip each time the object is shown.
Clip& playWhenShown(SceneObject& object, Clip clip);
/// For a clip's event.
inline Action sounding(Cue cue) {
    return [cue] { playCue(cue); };
}

struct Stage {
    /// Something that a task sends the player to.
    struct Goal {
        Handle<Collider> collider;
        Vec3 markerPosition;
    };

    Managers& managers;
    /// The building's model, with its furniture and doors.
    SceneObject& scenery;
    PlayerRig player;
    /// Under the player's eyes; sways with all that is under it.
    SceneObject& arms;
    /// The parent of whatever is put down, scaled so that it lands at its true size.
    SceneObject& dropParent;
    /// By tag.
    std::map<std::string, Goal, std::less<>> goals;

    /// The box "target.<name>" for the player to look at, which outlines `subject` and moves and
    /// hides with it. Its tag is `name`, unless one is given.
    SceneObject& addTarget(const std::string& name, SceneObject& subject,
                           std::string_view tag = {});
    /// A hidden prop, where a carried one will be put down.
    SceneObject& addDestination(std::string_view prop, const Pose& pose);
};

} // namespace od

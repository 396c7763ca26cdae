#pragma once

#include "platform/text/text_label.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

// Making UI in code. Each of these adds a child object, on top of its earlier siblings.
namespace od {

/// A new root, or a child of an object that is not UI. Returns the canvas's object.
SceneObject& addCanvas(std::string name, int order, SceneObject* parent = nullptr);

/// A rectangle that draws nothing.
SceneObject& addArea(SceneObject& parent, std::string name, const Place& place);
Image& addImage(SceneObject& parent, std::string name, const Place& place, const ImageStyle& style);
/// `asset` is as in "images/logo.png".
Image& addPicture(SceneObject& parent, const Place& place, const std::string& asset);
TextLabel& addLabel(SceneObject& parent, const Place& place, std::string text,
                    const TextStyle& style);
/// A glyph of the icon font, as large as `place` is high.
TextLabel& addIcon(SceneObject& parent, const Place& place, char32_t icon, Color color);
Button& addButton(SceneObject& parent, std::string name, const Place& place,
                  const ImageStyle& style);

} // namespace od

/*
 * Builds UI objects by stacking components. `addArea` makes the child and its rectangle, and the
 * other elements add their drawing or input component on top of that, while a canvas is made apart
 * and registered with the UI.
 */
#include "platform/ui/elements.h"

#include "platform/scene/world.h"
#include "platform/text/unicode.h"
#include "platform/ui/ui.h"

namespace od {

SceneObject& addCanvas(std::string name, int order, SceneObject* parent) {
    SceneObject& object = createObject(std::move(name));
    object.attachTo(parent);
    // Attached to its parent before the UI is told of the canvas.
    ui().add(object.add<Canvas>(order));
    return object;
}

SceneObject& addArea(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.addChild(std::move(name));
    // Comes before any graphic is added, because a graphic looks up its object's rectangle and
    // dereferences it unchecked.
    object.add<UiRect>().setPlace(place);
    return object;
}

Image& addImage(SceneObject& parent, std::string name, const Place& place,
                const ImageStyle& style) {
    return addArea(parent, std::move(name), place).add<Image>(style);
}

Image& addPicture(SceneObject& parent, const Place& place, const std::string& asset) {
    // The asset's path doubles as the object's name.
    Image& image = addImage(parent, asset, place, {});
    image.texture = Texture::load(asset);
    return image;
}

TextLabel& addLabel(SceneObject& parent, const Place& place, std::string text,
                    const TextStyle& style) {
    return addArea(parent, "Label", place).add<TextLabel>(std::move(text), style);
}

TextLabel& addIcon(SceneObject& parent, const Place& place, char32_t icon, Color color) {
    SceneObject& object = addArea(parent, "Icon", place);
    // Read once, when the icon is made: a later change of the rectangle does not resize the glyph.
    const float size = object.get<UiRect>()->size().y;
    return object.add<TextLabel>(toUtf8({&icon, 1}), TextStyle{size, color, Typeface::Icons});
}

Button& addButton(SceneObject& parent, std::string name, const Place& place,
                  const ImageStyle& style) {
    // The button sits on the image's own object, so that its pressed and locked looks cover the
    // image and whatever is added beneath it.
    return addImage(parent, std::move(name), place, style).object().add<Button>();
}

} // namespace od

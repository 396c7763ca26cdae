#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_target.h"

namespace od {

class DrawList;
class TextField;
class UiRect;

/// The UI is laid out for this size, which always fits: a screen of another shape adds room.
inline constexpr Vec2 kReferenceSize{1920, 1080};

/// The screen's size in canvas units.
Vec2 canvasSize();
/// Between pixels from the top left, and canvas units from the middle with y up.
Vec2 pixelsToCanvas(Vec2 pixels);
Vec2 canvasToPixels(Vec2 units);

/// Knows the canvases, routes the input to their elements and paints them.
class Ui {
public:
    void add(Canvas& canvas);
    /// Made by each component that can take or stop a press, so that a press looks at those alone.
    static void track(Component& taker);

    /// The element that would take a press there; null if there is none.
    SceneObject* elementAt(Vec2 pixels) const;
    /// Whether a press on the middle of `element` would be its own.
    bool canReach(const SceneObject& element) const;
    /// The middle of `element`, in pixels.
    static Vec2 centreOf(const SceneObject& element);

    void focus(TextField& field);
    /// Where typing goes; null when nowhere.
    TextField* focusedField() const;

    /// Draws text over everything, in this frame only. `area` is in pixels from the top left.
    void drawLabel(const Rect& area, std::string text, const TextStyle& style);

    // For the engine's loop.
    void handleInput();
    /// Cancels every press and lets go of every key.
    void releaseEverything();
    void paint(DrawList& list) const;

private:
    struct Press {
        Finger finger;
        Handle<SceneObject> element;
    };
    struct PassingLabel {
        Rect area;
        std::string text;
        TextStyle style;
    };

    void fitCanvases();
    void handle(const PointerEvent& event);
    void handle(const KeyEvent& event);
    void handle(const TextEvent& event);
    void beginPress(int finger, Vec2 pixels);
    void endPress(int finger, bool lifted);
    SceneObject* buttonFor(Key key, const SceneObject& within) const;
    /// The place in `canvases_` of the highest canvas from which a press could reach `element`;
    /// -1 if there is none.
    int reachingCanvas(const SceneObject& element) const;

    std::vector<Handle<Canvas>> canvases_; ///< From the bottom up.
    struct Taker {
        Handle<Component> component;
        /// Its object's rectangle, found on the first press after it was made.
        mutable Handle<UiRect> rect;
    };

    std::vector<Taker> takers_;
    std::map<int, Press> presses_;
    std::vector<PassingLabel> labels_;
    Handle<TextField> focused_;
    Vec2 fittedSize_{0};
};

inline Ui& ui() {
    return Run::get<Ui>();
}

} // namespace od

#pragma once

#include "platform/ui/elements.h"
#include "scenes/style/theme.h"

// The pieces that every screen is made of.
namespace od {

Image& addBox(SceneObject& parent, const Place& place, Color color, float cornerRadius = 24);

/// A raised button with a text, an icon (or 0) before it, or the icon alone.
Button& addRaisedButton(SceneObject& parent, std::string name, const Place& place, Color color,
                        std::string text, char32_t icon = 0);
Button& addRoundButton(SceneObject& parent, std::string name, const Place& place, Color color,
                       char32_t icon);
/// On the top right corner of `card`. Escape presses it too.
Button& addCloseButton(SceneObject& card, std::string name);

/// A cream card with its title on a coloured band, `kTitleHeight` high.
inline constexpr float kTitleHeight = 120;
SceneObject& addCard(SceneObject& parent, const Place& place, std::string title,
                     Color band = palette::kTeal);

/// A hidden panel, ready to pop in, that dims and blocks everything beneath it.
SceneObject& addPanel(SceneObject& canvas, std::string name);

/// An empty circle. Returns its tick, which is hidden.
SceneObject& addCheckBox(SceneObject& parent, const Place& place);

/// A hidden arrow that bobs towards a control, from the side named by `from` (`anchor::kTop`,
/// `kBottom`, `kLeft` or `kRight`). It is a child of `control`'s parent.
SceneObject& addPointerArrow(SceneObject& control, Vec2 from);

/// Rows for sound, music and vibration, bound to the sound controller. They need a height of 400.
void addSettingsSwitches(SceneObject& parent, const Place& place);
/// A card of them, without its close button.
SceneObject& addSettingsCard(SceneObject& panel);

struct CashBar {
    SceneObject& bar;
    SceneObject& coin;
    TextLabel& amount;
};
CashBar addCashBar(SceneObject& canvas, Vec2 centreFromTopRight);

} // namespace od

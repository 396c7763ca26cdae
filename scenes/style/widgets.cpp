/*
 * Builds the widgets that the scenes are composed of: buttons, cards, panels, check boxes, arrows,
 * switches and the cash bar. Larger widgets are made from smaller ones, and each function adds its
 * objects beneath a given parent and returns the part its caller needs to wire up. Several sizes
 * are read back from the laid-out rectangle, so the parent and place must be right before the
 * call. Panels, ticks and arrows start hidden, and showing them is left to the caller.
 */
#include "scenes/style/widgets.h"

#include "game/audio/settings_switches.h"
#include "game/audio/sound_controller.h"
#include "platform/animation/animator.h"

namespace od {
namespace {

/// Fades with its panel's size, and is large enough to cover the screen all the while.
class Backdrop : public Component {
    // Alpha follows the scale that the backdrop gets from its panel: half grown gives 0.3, full
    // size 0.6. The clamp holds it there if an animation overshoots 1.
    void onLateUpdate() override {
        object().get<Image>()->style.color.a = 0.6f * clamp01(object().scale().x);
    }
};

/// Returns the face, which stands a little above the button's darker edge.
SceneObject& addFace(Button& button, Color color, float cornerRadius) {
    // The rise is 7% of the button's height, at most 8 units: a height of 100 gives 7, and 116 is
    // already capped. The inset is at the bottom only, where the darker button shows through.
    const float rise = std::min(8.0f, button.object().get<UiRect>()->size().y * 0.07f);
    return addImage(button.object(), "Face", filling(0, 0, 0, rise),
                    {lighter(color), cornerRadius, color})
        .object();
}

// Draws one fixed state rather than a switch that changes. A row builds both in the same place,
// and SettingsSwitches receives the pair.
SceneObject& addSwitchState(SceneObject& toggle, bool isOn) {
    SceneObject& track =
        addBox(toggle, filling(8), isOn ? palette::kLeaf : palette::kMist, kRound).object();
    const Vec2 side = isOn ? anchor::kRight : anchor::kLeft;
    // In a toggle 96 high the track is 80, so a knob of 64 keeps a margin of 8 all round. The word
    // moves 32 to the opposite side to make room for it.
    addBox(track, alignedTo(side, {isOn ? -8 : 8, 0}, {64, 64}), kWhite, kRound);
    addLabel(track, centred({isOn ? -32 : 32, 0}, {80, 40}), isOn ? "ON" : "OFF",
             bold(28, isOn ? kWhite : palette::kSlate));
    return track;
}

SettingsSwitches::Icons addSwitchRow(SettingsSwitches& owner, float y, const std::string& name,
                                     char32_t symbol, Cue flip) {
    SceneObject& row =
        addBox(owner.object(), across(anchor::kCentre, y, 120), palette::kSand).object();
    addIcon(row, alignedTo(anchor::kLeft, {32, 0}, {60, 60}), symbol, palette::kTeal);
    addLabel(row, filling(120, 0, 220, 0), name, bold(42, palette::kNavy, Align::Left));

    SceneObject& toggle =
        addArea(row, name + "Switch", alignedTo(anchor::kRight, {-20, 0}, {196, 96}));
    // A game without its sound controller is silent, and its switches do nothing.
    toggle.add<Button>().onClick.add(owner, [flip] { playCue(flip); });
    // The on state comes first, then the off state.
    return {addSwitchState(toggle, true), addSwitchState(toggle, false)};
}

} // namespace

Image& addBox(SceneObject& parent, const Place& place, Color color, float cornerRadius) {
    return addImage(parent, "Box", place, {color, cornerRadius});
}

// Builds a dark base with a lighter face on it, then sizes the text and the icon from the face's
// height. With the default corner and a height of 116, the face is 108 high and the text about 43.
Button& addRaisedButton(SceneObject& parent, std::string name, const Place& place, Color color,
                        std::string text, char32_t icon) {
    constexpr float kCornerRadius = 28;
    Button& button = addButton(parent, std::move(name), place, {darker(color), kCornerRadius});
    SceneObject& face = addFace(button, color, kCornerRadius);
    const float height = face.get<UiRect>()->size().y;
    // Mustard is matched exactly, so a shade made from it gets white text.
    const Color ink = color == palette::kMustard ? palette::kNavy : kWhite;

    // The left inset grows by this much, which moves the label's centre right by half of it, or
    // 0.3 of the height.
    const float iconRoom = icon ? height * 0.6f : 0;
    TextLabel& label =
        addLabel(face, filling(20 + iconRoom, 0, 20, 0), std::move(text), bold(height * 0.4f, ink));
    if (icon) {
        // The label must exist first, since the icon is placed by where its centred text begins.
        // Counting the label's own shift, the icon's centre is 0.38 of the height left of the
        // first letter; half the icon is 0.26, which leaves a gap of 0.12. Without any text the
        // icon sits in the middle.
        const auto& characters = label.textInfo().characters;
        const float x = characters.empty() ? 0 : characters.front().origin - height * 0.08f;
        addIcon(face, centred({x, 0}, Vec2(height * 0.52f)), icon, ink);
    }
    return button;
}

Button& addRoundButton(SceneObject& parent, std::string name, const Place& place, Color color,
                       char32_t icon) {
    Button& button = addButton(parent, std::move(name), place,
                               {.color = darker(color), .cornerRadius = kRound, .shadow = 10});
    // The icon is sized from the requested place rather than from the face, so a button of 100
    // gets an icon of 55.
    addIcon(addFace(button, color, kRound), centred({0, 0}, place.size * 0.55f), icon, kWhite);
    return button;
}

Button& addCloseButton(SceneObject& card, std::string name) {
    // Centred 24 units inside the corner, so a button 100 wide overhangs the card by 26.
    Button& button =
        addRoundButton(card, std::move(name), centredOn(anchor::kTopRight, {-24, -24}, {100, 100}),
                       palette::kCoral, icon::kClose);
    // Escape works as a press of this button, so a card closed this way needs no key handling of
    // its own.
    button.shortcuts = {Key::Escape};
    return button;
}

SceneObject& addCard(SceneObject& parent, const Place& place, std::string title, Color band) {
    constexpr float kCornerRadius = 40;
    SceneObject& card =
        addImage(parent, "Card", place,
                 {.color = palette::kCream, .cornerRadius = kCornerRadius, .shadow = 30})
            .object();
    addBox(card, across(anchor::kTop, 0, kTitleHeight), band, kCornerRadius);
    // The band above is rounded on all four corners to match the card's top. This square box over
    // its lower half straightens the bottom corners, so the band meets the card in a clean line.
    addBox(card, across(anchor::kTop, -kTitleHeight / 2, kTitleHeight / 2), band, 0);
    addLabel(card, across(anchor::kTop, 0, kTitleHeight, 80), std::move(title), bold(56, kWhite));
    return card;
}

// The caller has to do two things to open the panel: show it and bring its scale up from 0.
// Showing it alone leaves it without size.
SceneObject& addPanel(SceneObject& canvas, std::string name) {
    SceneObject& panel = addArea(canvas, std::move(name), filling());
    panel.hide();
    panel.setLocalScale(Vec3(0));
    // Reaches 20,000 units past the panel on each side, so even at a tenth of full size it extends
    // 2,000 beyond it. It starts clear, and the Backdrop component sets its alpha from then on.
    Image& backdrop =
        addImage(panel, "Backdrop", filling(-20'000), {darker(palette::kNavy, 0.5f).withAlpha(0)});
    backdrop.blocksInput = true;
    backdrop.object().add<Backdrop>();
    return panel;
}

// Returns the tick, not the ring, because the tick is the part to show and hide.
SceneObject& addCheckBox(SceneObject& parent, const Place& place) {
    SceneObject& ring = addImage(parent, "CheckBox", place,
                                 {.color = palette::kMist, .cornerRadius = kRound, .rimWidth = 4})
                            .object();
    // One unit larger than the ring on each side, so no rim shows around a ticked box.
    SceneObject& tick = addImage(ring, "Tick", filling(-1), {palette::kLeaf, kRound}).object();
    addIcon(tick, centred({0, 0}, place.size * 0.8f), icon::kCheck, kWhite);
    tick.hide();
    return tick;
}

// The arrow is placed once from the control's current position and size, and does not follow later
// moves. The control must have a parent, because the arrow becomes its sibling and so shares its
// local coordinates.
SceneObject& addPointerArrow(SceneObject& control, Vec2 from) {
    constexpr float kSize = 84;
    // Turns an anchor into a direction from the centre: the top edge becomes (0, 1).
    const Vec2 outward = 2.0f * (from - anchor::kCentre);
    // Half the control, half the arrow and a gap of 8. For a control 100 high and an arrow above
    // it, that is 50 + 42 + 8 = 100 between the centres.
    const Vec2 offset = outward * (control.get<UiRect>()->size() + kSize + 16.0f) / 2.0f;

    SceneObject& arrow =
        addArea(*control.parent(), control.name + "Arrow", centred({0, 0}, Vec2(kSize)));
    arrow.hide();
    arrow.setLocalPosition(control.localPosition() + Vec3(offset, 0));
    // The glyph points up and is turned to face the control: from above, (0, 1) gives 180 degrees;
    // from the right, (1, 0) gives 90, which points it left.
    arrow.setLocalEuler({0, 0, glm::degrees(std::atan2(outward.x, -outward.y))});

    SceneObject& badge =
        addImage(arrow, "Badge", filling(), {.color = kWhite, .cornerRadius = kRound, .shadow = 10})
            .object();
    addBox(badge, filling(5), palette::kMustard, kRound);
    addIcon(badge, filling(12), icon::kArrowUp, palette::kNavy);
    // The badge moves inside the turned arrow, so down is always away from the control. It ends
    // where it began, which makes the loop seamless.
    arrow.add<Animator>()
        .addState("Bob", Clip::looping(0.8f))
        .move(badge, {{0, Vec3(0)}, {0.4f, kDown * 22.0f}, {0.8f, Vec3(0)}});
    return arrow;
}

void addSettingsSwitches(SceneObject& parent, const Place& place) {
    auto& switches = addArea(parent, "Switches", place).add<SettingsSwitches>();
    // Rows 120 high at steps of 140 leave gaps of 20.
    switches.sound = addSwitchRow(switches, 140, "Sound", icon::kSound, &SoundController::setSound);
    switches.music = addSwitchRow(switches, 0, "Music", icon::kMusic, &SoundController::setMusic);
    switches.vibration =
        addSwitchRow(switches, -140, "Vibration", icon::kVibration, &SoundController::setVibration);
}

SceneObject& addSettingsCard(SceneObject& panel) {
    SceneObject& card = addCard(panel, centred({0, 0}, {800, 620}), "Settings");
    // The top inset keeps the switches below the title band, and their rows are centred in the
    // space that remains.
    addSettingsSwitches(card, filling(50, kTitleHeight, 50, 0));
    return card;
}

CashBar addCashBar(SceneObject& canvas, Vec2 centreFromTopRight) {
    SceneObject& bar =
        addImage(canvas, "CashBar", centredOn(anchor::kTopRight, centreFromTopRight, {240, 76}),
                 {palette::kNavy.withAlpha(0.92f), kRound})
            .object();
    // The coin is 88 high on a bar of 76, so it stands out by 6 above and below. It ends at 80
    // from the left and the text starts at 84. The text begins empty, to be filled through the
    // returned label.
    return {
        bar,
        addPicture(bar, alignedTo(anchor::kLeft, {-8, 0}, {88, 88}), "images/coin.png").object(),
        addLabel(bar, filling(84, 0, 24, 0), "", bold(42, kWhite))};
}

} // namespace od

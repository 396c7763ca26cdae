/*
 * Builds the card on which the player types a name. The panel goes to the UIManager, while the
 * field, the save button and the warning go to an IDCardUI_TMP on the panel itself, whose SaveName
 * also runs when the field is submitted.
 */
#include "game/stations/id_card_ui.h"
#include "scenes/gameplay/hud/hud.h"
#include "scenes/gameplay/managers.h"
#include "scenes/style/widgets.h"

namespace od {
namespace {

TextField& addNameField(SceneObject& card) {
    SceneObject& box = addBox(card, centred({150, 55}, {600, 104}), kWhite, 20).object();
    box.name = "NameField";
    addImage(box, "Rim", filling(), {.color = palette::kTeal, .cornerRadius = 20, .rimWidth = 4});

    auto& field = box.add<TextField>();
    field.characterLimit = 20;
    // Shared by the hint and the typed text, so both have the same box: 548 by 52 inside the 600
    // by 104 field.
    const Place line = filling(26, 26, 26, 26);
    field.placeholder =
        addLabel(box, line, " Type your name", plain(44, palette::kMist, Align::Left)).object();
    // Starts empty and shows what the player types, so rich text is off and the characters of a
    // name are not read as markup.
    field.label = addLabel(box, line, "",
                           {44, palette::kNavy, Typeface::Bold, Align::Left, VerticalAlign::Middle,
                            /*richText*/ false});
    field.caret = addBox(box, centred({0, 0}, {4, 56}), palette::kCoral, 0).object();
    return field;
}

} // namespace

void addIdCardPanel(SceneObject& canvas, Managers& managers) {
    SceneObject& panel = addPanel(canvas, "IdCardPanel");
    managers.hud.nameInputPanel = panel;
    SceneObject& card = addCard(panel, centred({0, 0}, {1000, 620}), "Employee ID card");

    SceneObject& photo =
        addBox(card, centred({-320, 20}, {260, 260}), lighter(palette::kTeal, 0.6f), 28).object();
    // The same radius as the box behind it, or the picture's corners would stick out past the
    // rounded ones.
    addPicture(photo, filling(), "images/portrait.png").style.cornerRadius = 28;
    addLabel(card, centred({-320, -145}, {260, 36}), "No. 0012-0429", plain(28, palette::kSlate));
    // This label, the two below and the name field are all 600 wide about x = 150, so they share a
    // left edge at -150, 40 to the right of the photo.
    addLabel(card, centred({150, 134}, {600, 34}), "NAME", bold(26, palette::kSlate, Align::Left));
    addLabel(card, centred({150, -42}, {600, 34}), "POSITION",
             bold(26, palette::kSlate, Align::Left));
    addLabel(card, centred({150, -88}, {600, 48}), "Junior associate, floor 12",
             bold(38, palette::kNavy, Align::Left));

    auto& id = panel.add<IDCardUI_TMP>();
    id.nameInputField = addNameField(card);
    id.nameInputField->submitted.add(id, &IDCardUI_TMP::SaveName);
    id.saveButton =
        addRaisedButton(card, "SaveName", alignedTo(anchor::kBottomRight, {-50, 40}, {320, 112}),
                        palette::kLeaf, "Save", icon::kCheck);
    // Ends at 50 + 540 = 590 from the card's left, and the save button starts at 1000 - 50 - 320 =
    // 630, so the two never overlap.
    id.warningPanel =
        addBox(card, alignedTo(anchor::kBottomLeft, {50, 58}, {540, 68}), palette::kCoral, kRound)
            .object();
    addLabel(*id.warningPanel, filling(12), "Please type your name first", bold(30, kWhite));
}

} // namespace od

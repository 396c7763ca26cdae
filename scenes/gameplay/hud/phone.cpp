/*
 * Builds the phone with its low battery alert, hidden and in its lowered place, and hands it to
 * the SmartphoneController.
 */
#include "game/ui/text_blinker.h"
#include "scenes/gameplay/hud/hud.h"
#include "scenes/gameplay/managers.h"
#include "scenes/style/widgets.h"

namespace od {

void addPhone(SceneObject& canvas, Managers& managers) {
    // The starting height is the controller's own constant, so the two agree on where the lowered
    // phone is.
    SceneObject& phone =
        addImage(canvas, "Phone", centred({460, SmartphoneController::kLoweredY}, {360, 660}),
                 {.color = darker(palette::kNavy, 0.5f), .cornerRadius = 52, .shadow = 24})
            .object();
    phone.hide();
    managers.phone.smartPhone = phone;

    SceneObject& glass =
        addImage(phone, "Screen", filling(14), {palette::kTeal, 40, palette::kNavy}).object();
    addBox(glass, alignedTo(anchor::kTop, {0, -14}, {100, 22}), darker(palette::kNavy, 0.5f),
           kRound);
    // Its top edge is 80 below the glass's, clear of the notch, which ends at 14 + 22 = 36.
    addLabel(glass, across(anchor::kTop, -80, 90), "10:30", bold(84, kWhite));

    SceneObject& alert = addBox(glass, centred({0, -50}, {284, 270}), palette::kCream, 30).object();
    // The blinker sits on the phone but is given only the icon, so the rest of the alert is not
    // its target.
    phone.add<TextBlinker>().textToBlink =
        addIcon(alert, centred({0, 52}, {120, 120}), icon::kBatteryAlert, palette::kCoral);
    addLabel(alert, across(anchor::kCentre, -42, 44), "Battery low", bold(36));
    addLabel(alert, across(anchor::kCentre, -88, 36), "2% remaining", plain(28, palette::kSlate));
}

} // namespace od

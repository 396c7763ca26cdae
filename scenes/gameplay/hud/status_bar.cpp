/*
 * Builds what stands along the top of the screen during play: the objective strip, the day chip,
 * and the cash counter with the coins that fly to it. The strip and the chip share one canvas,
 * while the cash has a canvas of its own with its own order. The functions lay out the pieces and
 * then store them in the UIManager, the day controller and the coin component, so that these can
 * change them later without searching the scene.
 */
#include "game/progress/moving_cash.h"
#include "scenes/gameplay/hud/hud.h"
#include "scenes/gameplay/managers.h"
#include "scenes/style/widgets.h"
#include "text_effects/display/effect_manager.h"
#include "text_effects/display/text_display.h"

namespace od {
namespace {

void addObjectiveStrip(SceneObject& canvas, UIManager& hud) {
    const Place walking = alignedTo(anchor::kTop, {0, -22}, {820, 88});
    // These two areas only mark places for the strip, equal in size and 6 units apart in height.
    // The strip itself is made at the first.
    hud.mainObjectivePanelPos = addArea(canvas, "StripWhileWalking", walking);
    hud.desktopObjectivePanelPos =
        addArea(canvas, "StripAtStation", alignedTo(anchor::kTop, {0, -16}, walking.size));

    SceneObject& strip = addImage(canvas, "ObjectiveStrip", walking,
                                  {.color = palette::kNavy, .cornerRadius = kRound, .shadow = 12})
                             .object();
    SceneObject& badge =
        addBox(strip, alignedTo(anchor::kLeft, {10, 0}, {68, 68}), palette::kMustard, kRound)
            .object();
    addIcon(badge, filling(12), icon::kFlag, palette::kNavy);
    // It pops in when the first objective is set.
    strip.setLocalScale(Vec3(0));
    hud.objectivePanel = strip;
    // The left inset of 100 clears the badge, which ends at 10 + 68 = 78. The label starts empty,
    // and the TextDisplay below is given the same label to write into.
    hud.objectiveText =
        addLabel(strip, filling(100, 10, 30, 10), "", bold(40, kWhite, Align::Left));

    canvas.add<Scrivane::EffectManager>();
    hud.textDisplay = canvas.add<Scrivane::TextDisplay>();
    hud.textDisplay->uiText = hud.objectiveText;
    hud.textDisplay->startDelay = 0;
}

void addDayChip(SceneObject& canvas, DayEndController& day) {
    SceneObject& chip = addBox(canvas, centredOn(anchor::kTopRight, {-400, -62}, {210, 76}),
                               palette::kNavy.withAlpha(0.92f), kRound)
                            .object();
    addIcon(chip, alignedTo(anchor::kLeft, {18, 0}, {44, 44}), icon::kSun, palette::kMustard);
    day.levelText = addLabel(chip, filling(66, 18, 18, 18), "Day 1", bold(36, kWhite));
}

/// Above the panels, so that the coins are seen to arrive.
void addCashAndCoins(UIManager& hud) {
    SceneObject& canvas = addCanvas("Cash", order::kCash);
    const CashBar cash = addCashBar(canvas, {-146, -62});
    hud.cashText = cash.amount;

    auto& coins = canvas.add<MovingCash>();
    coins.overlayCanvas = canvas.get<Canvas>();
    coins.cashBar = cash.bar;
    coins.destination = cash.coin;
    // An area without size works as a point, here the middle of the canvas.
    coins.startPosition = addArea(canvas, "CoinSource", centred({0, 0}, {0, 0}));
    coins.movingCashParent = addArea(canvas, "Coins", filling());
    coins.Prefab = addPicture(canvas, centred({0, 0}, {88, 88}), "images/coin.png");
    // This picture is the pattern for the coins, so it must not be seen itself.
    coins.Prefab->object().hide();
    coins.numberOfCoins = 8;
    coins.delayBetweenCoins = 0.04f;
    coins.spacing = 110;
    coins.moveSpeed = 0.7f;
    // InBack draws back a little before it speeds towards the target.
    coins.easingType = Ease::InBack;
}

} // namespace

void addStatusBar(Managers& managers) {
    SceneObject& canvas = addCanvas("Status", order::kStatus);
    addObjectiveStrip(canvas, managers.hud);
    addDayChip(canvas, managers.day);
    addCashAndCoins(managers.hud);
}

} // namespace od

/*
 * Builds the card shown when an objective is complete, on a canvas of its own, with two ways to
 * claim that both call the UIManager.
 */
#include "game/progress/currency_manager.h"
#include "scenes/gameplay/hud/hud.h"
#include "scenes/gameplay/managers.h"
#include "scenes/style/widgets.h"

namespace od {

void addRewardPanel(Managers& managers) {
    UIManager& hud = managers.hud;
    hud.objectiveCompletePanel = addPanel(addCanvas("Reward", order::kReward), "RewardPanel");
    // Narrow enough to leave the medium rectangle its room on the left.
    SceneObject& card = addCard(*hud.objectiveCompletePanel, centred({0, 0}, {860, 720}),
                                "Objective complete!", palette::kLeaf);

    addPicture(card, centred({-150, 105}, {307, 230}), "images/coins.png");
    addLabel(card, centred({190, 100}, {320, 130}),
             fmt::format("+{}", CurrencyManager::Instance->levelCash),
             bold(120, palette::kNavy, Align::Left));

    SceneObject& next =
        addBox(card, across(anchor::kCentre, -95, 116, 50), palette::kSand).object();
    addLabel(next, across(anchor::kTop, -14, 30), "NEXT UP", bold(24, palette::kSlate));
    // Left empty here; the UIManager gets the label to fill in.
    hud.objectiveCompleteText = addLabel(next, across(anchor::kBottom, 16, 50, 20), "", bold(40));

    // Of the card's 860, 50 + 320 here and 410 + 50 for the other button leave a gap of 30. Enter
    // takes the plain claim, as the double one has no key.
    Button& claim =
        addRaisedButton(card, "Claim", alignedTo(anchor::kBottomLeft, {50, 46}, {320, 124}),
                        palette::kTeal, "Claim");
    claim.shortcuts = {Key::Enter};
    claim.onClick.add(hud, &UIManager::ClaimButtonObjectiveCompletePanel);
    addRaisedButton(card, "ClaimDouble", alignedTo(anchor::kBottomRight, {-50, 46}, {410, 124}),
                    palette::kMustard, "Claim ×2", icon::kVideo)
        .onClick.add(hud, &UIManager::Claim2xButtonObjectiveCompletePanel);
}

} // namespace od

/*
 * Plays the menu's intro on start: the pieces are put out of view, then one sequence slides them
 * to their places in turn. The two steps overlap in time, so the order of the slides matters to
 * how each piece is put away.
 */
#include "game/ui/main_menu_ui_animations.h"

#include "platform/ui/ui_tweens.h"

namespace od {

void MainMenuUIAnimations::onStart() {
    moveOffScreen();
    slideIn();
}

void MainMenuUIAnimations::moveOffScreen() {
    UiRect& blue = *blueCurtain->get<UiRect>();
    UiRect& brown = *brownCurtain->get<UiRect>();
    // The curtains are placed directly because their slides begin at once. The other pieces have
    // the curtains' 0.4 seconds in which to finish their 0.01-second moves.
    blue.setAnchoredPosition({622, blue.anchoredPosition().y});
    brown.setAnchoredPosition({brown.anchoredPosition().x, 929});

    constexpr float kAtOnce = 0.01f;
    AnchorMoveX(playBtn, 670, kAtOnce, Ease::Linear);
    AnchorMoveY(freeRewardBtn, -263, kAtOnce, Ease::Linear);
    AnchorMoveX(buttonsBar, -839, kAtOnce, Ease::Linear);
    for (const Target button : {settingBtn, storeBtn, newGameBtn})
        AnchorMoveX(button, -263, kAtOnce, Ease::Linear);
    // The logo is not placed here, so it slides from wherever the scene has it.
    AnchorMoveX(girl, -333, kAtOnce, Ease::Linear);
    AnchorMoveY(cashBar, 259, kAtOnce, Ease::Linear);
}

void MainMenuUIAnimations::slideIn() {
    const auto slide = [](Target piece, Axis axis, float to, float duration) -> Tween& {
        return tweenAnchoredPosition(*piece, axis, to, duration).ease(Ease::OutBack);
    };
    // The joined curtain runs beside the first and adds no time: 0.4 + 2 x 0.3 + 2 x 0.25 + 5 x
    // 0.2 gives 2.5 seconds.
    Sequence()
        .append(slide(blueCurtain, Axis::X, -399, 0.4f).ease(Ease::OutQuad))
        .join(slide(brownCurtain, Axis::Y, 0, 0.4f).ease(Ease::OutQuad))
        .append(slide(logo, Axis::Y, 216, 0.3f))
        .append(slide(girl, Axis::X, 119, 0.3f))
        .append(slide(cashBar, Axis::Y, -80, 0.25f))
        .append(slide(buttonsBar, Axis::X, 399, 0.25f))
        .append(slide(settingBtn, Axis::X, 448, 0.2f))
        .append(slide(newGameBtn, Axis::X, 167, 0.2f))
        .append(slide(storeBtn, Axis::X, 725, 0.2f))
        .append(slide(freeRewardBtn, Axis::Y, 203, 0.2f))
        .append(slide(playBtn, Axis::X, -351, 0.2f));
}

} // namespace od

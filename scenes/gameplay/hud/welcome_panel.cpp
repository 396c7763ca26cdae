/*
 * Builds the greeting card: a portrait beside a speech box, a row of three control hints, and the
 * button that closes the panel. The speech label is made empty, and its words go separately into
 * welcomePanelString, to be typed into it. The UIManager gets the button twice, as the receiver of
 * its click and as the object to bring on when the time comes.
 */
#include "scenes/gameplay/hud/hud.h"
#include "scenes/gameplay/managers.h"
#include "scenes/style/widgets.h"

namespace od {
namespace {

// The x is the tile's centre, measured from the middle of the card. Inside the 130 high tile, the
// action takes 20 to 64 from the top and the explanation 70 to 106, so the two lines do not touch.
void addControlHint(SceneObject& card, float x, char32_t symbol, const char* action,
                    const char* how) {
    SceneObject& tile = addBox(card, centred({x, -95}, {344, 130}), palette::kSand).object();
    addIcon(tile, alignedTo(anchor::kLeft, {18, 0}, {68, 68}), symbol, palette::kTeal);
    addLabel(tile, filling(100, 20, 10, 66), action, bold(36, palette::kNavy, Align::Left));
    addLabel(tile, filling(100, 70, 10, 24), how, plain(27, palette::kSlate, Align::Left));
}

} // namespace

void addWelcomePanel(SceneObject& canvas, Managers& managers) {
    UIManager& hud = managers.hud;
    hud.welcomePanel = addPanel(canvas, "WelcomePanel");
    SceneObject& card =
        addCard(*hud.welcomePanel, centred({0, -20}, {1180, 720}), "Welcome to the team!");

    SceneObject& frame =
        addBox(card, alignedTo(anchor::kTopLeft, {50, -150}, {210, 210}), palette::kMustard, 32)
            .object();
    addPicture(frame, filling(), "images/receptionist.png").style.cornerRadius = 32;
    SceneObject& speech =
        addBox(card, alignedTo(anchor::kTopRight, {-50, -150}, {846, 210}), palette::kNavy, 32)
            .object();
    hud.welcomePanelText =
        addLabel(speech, filling(34, 32, 30, 20), "",
                 {.size = 36, .align = Align::Left, .verticalAlign = VerticalAlign::Top});
    // Typing shows a letter a frame at most: at 30 fps, more than 150 would still be typing when
    // the button comes.
    hud.welcomePanelString =
        "Good morning! Walk with the stick, drag to look, follow the arrow, then tap the round "
        "button to work.";

    // Tiles 344 wide at steps of 368 leave gaps of 24. The row spans 540 to each side of the
    // middle, which matches the outer edges of the portrait and the speech box above.
    addControlHint(card, -368, icon::kWalk, "Walk", "Stick or WASD");
    addControlHint(card, 0, icon::kLook, "Look", "Drag anywhere");
    addControlHint(card, 368, icon::kTap, "Act", "Button, E or Space");

    Button& go =
        addRaisedButton(card, "WelcomeContinue", alignedTo(anchor::kBottom, {0, 44}, {420, 116}),
                        palette::kLeaf, "Let's go!");
    go.shortcuts = {Key::Enter, Key::Space};
    go.onClick.add(hud, &UIManager::HideWelcomePanel);
    hud.continueButton = go.object();
}

} // namespace od

/*
 * Checks which element receives a finger or a key, and what happens to a press when the interface
 * changes under it. The fixture builds one canvas with a look pad, a stick and a button, and
 * counts clicks and releases apart. The tests send raw pointer phases or whole taps and strikes,
 * then cover, hide, reorder or destroy elements and compare the counts and input axes.
 */
#include "platform/core/application.h"
#include "platform/core/screen.h"
#include "platform/ui/elements.h"
#include "platform/ui/text_field.h"
#include "platform/ui/touch_controls.h"
#include "tests/support/player_input.h"

namespace od {
namespace {

class Pointers : public WithInput<> {
protected:
    Pointers() {
        button.shortcuts = {Key::E};
        button.onClick.add(tester, [this] { ++clicks; });
        trigger.pointerUp.add(tester, [this] { ++releases; });
    }

    // The shade fills its canvas and blocks input, so with an order above 0 it cuts the controls
    // off, and with one below 0 it does not.
    SceneObject& cover(int order) {
        SceneObject& above = addCanvas("Above", order);
        addImage(above, "Shade", filling(), {}).blocksInput = true;
        return above;
    }

    SceneObject& canvas = addCanvas("Controls", 0);
    // Later siblings lie on top, so the pad that fills the canvas has to be added before the stick
    // and the action.
    LookPad& pad = addArea(canvas, "Pad", filling()).add<LookPad>();
    Stick& stick =
        addArea(canvas, "Stick", alignedTo(anchor::kBottomLeft, {50, 50}, {300, 300})).add<Stick>();
    SceneObject& action =
        addArea(canvas, "Action", alignedTo(anchor::kRight, {-50, 0}, {200, 200}));
    Button& button = action.add<Button>();
    PointerTrigger& trigger = action.add<PointerTrigger>();
    int clicks = 0;
    int releases = 0;
};

TEST_F(Pointers, OnlyAReachableUnlockedButtonClicksByFingerOrKey) {
    const auto tryBoth = [&] {
        tap(action);
        strike(Key::E);
        // Returns the clicks of this try and resets the count, so that the tries stay independent:
        // 2 means that finger and key both worked.
        return std::exchange(clicks, 0);
    };
    cover(-1);
    EXPECT_EQ(tryBoth(), 2);
    button.interactable = false;
    EXPECT_EQ(tryBoth(), 0);
    button.interactable = true;
    cover(1);
    EXPECT_EQ(tryBoth(), 0);
}

TEST_F(Pointers, APressSurvivesRewiringAndItsReleaseAlwaysArrives) {
    const Vec2 centre = Ui::centreOf(action);
    pointer(Phase::Down, centre);
    action.hide();
    button.onClick.clear();
    action.show();
    button.onClick.add(tester, [this] { clicks += 10; });
    pointer(Phase::Up, centre);
    // The click goes to the listeners present at the release: the one added during the press gives
    // 10, and the cleared one adds nothing.
    EXPECT_EQ(clicks, 10);

    pointer(Phase::Down, centre);
    action.hide();
    pointer(Phase::Up, centre);
    action.show();
    pointer(Phase::Down, centre);
    // 300 to the left is outside the button, which is 200 wide, so there is a release but no
    // click. The release while hidden counts as well, which makes 3.
    pointer(Phase::Up, centre - Vec2(300, 0));
    EXPECT_EQ(clicks, 10);
    EXPECT_EQ(releases, 3);
}

TEST_F(Pointers, APressFindsTheTopmostElementAsElementsComeAndGo) {
    std::string clicked;
    const auto addPad = [&](SceneObject& parent, const char* name) -> SceneObject& {
        Button& made = addButton(parent, name, centred({0, 0}, {200, 200}), {});
        made.onClick.add(tester, [&clicked, name] { clicked = name; });
        return made.object();
    };
    const auto tapMiddle = [&] {
        clicked.clear();
        pointer(Phase::Down, Vec2(screen().size) / 2.0f);
        pointer(Phase::Up, Vec2(screen().size) / 2.0f);
        return clicked;
    };

    SceneObject& under = addPad(canvas, "Under");
    SceneObject& over = addPad(canvas, "Over");
    EXPECT_EQ(tapMiddle(), "Over");
    SceneObject& inner = addPad(under, "Inner");
    addPad(addCanvas("Below", -1), "Below");
    EXPECT_EQ(tapMiddle(), "Over");
    // Over moves before Under, so Under and its child now lie on top.
    over.setSiblingIndex(under.siblingIndex());
    EXPECT_EQ(tapMiddle(), "Inner");
    inner.add<CanvasGroup>().takesInput = false;
    EXPECT_EQ(tapMiddle(), "Under");
    under.destroy();
    runFrames();
    EXPECT_EQ(tapMiddle(), "Over");
    over.setLocalScale({0, 1, 1});
    // Scaled to no width, Over cannot be hit. The pad still fills the canvas and takes the press,
    // so Below gets it only once the canvas is hidden.
    EXPECT_EQ(tapMiddle(), "");
    canvas.hide();
    EXPECT_EQ(tapMiddle(), "Below");
}

TEST_F(Pointers, FingersWorkAtOnceAndLosingFocusLetsGoOfEverything) {
    pointer(Phase::Down, Ui::centreOf(stick.object()) + Vec2(90, 0), 1);
    pointer(Phase::Down, Ui::centreOf(action), 2);
    pointer(Phase::Down, {600, 400}, 3);
    key(Key::W, true);
    pointer(Phase::Move, {600, 328}, 3);
    // A full 1 although W is held too: the finger on the stick overrides the keys, which would
    // have turned it diagonal.
    EXPECT_FLOAT_EQ(input().axis("Horizontal"), 1);
    // The finger moved up by 72 pixels, a tenth of the screen's height.
    EXPECT_FLOAT_EQ(input().axis("Mouse Y"), LookPad::kAxisPerScreenHeight / 10);

    application().setWindowFocused(false);
    application().setWindowFocused(true);
    runFrames();
    // Neither the fingers nor W were reported as released; losing the focus alone has let go of
    // them.
    EXPECT_EQ(stick.value(), Vec2(0));
    EXPECT_EQ(input().axis("Mouse Y"), 0);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointers, LookAndAnchorsHoldOnAnyScreen) {
    for (const auto& size : {Vec2(1024, 768), Vec2(2400, 1080)}) {
        screen().size = size;
        pointer(Phase::Down, size / 2.0f);
        // The swipe is a quarter of the screen's height, 192 pixels on the first screen, so the
        // axis does not depend on the resolution.
        pointer(Phase::Up, size / 2.0f + Vec2(size.y / 4, 0));
        EXPECT_NEAR(input().axis("Mouse X"), LookPad::kAxisPerScreenHeight / 4, 1e-3f);
        EXPECT_NEAR(action.get<UiRect>()->worldBounds().max.x, canvasSize().x / 2 - 50, 1e-2f);
    }
}

TEST_F(Pointers, KeysPushTheStickOnlyWhileAFingerCould) {
    key(Key::W, true);
    key(Key::Left, true);
    EXPECT_THAT(stick.value(), IsNear(glm::normalize(Vec2(-1, 1))));
    cover(1);
    runFrames();
    EXPECT_EQ(input().axis("Vertical"), 0);
}

TEST_F(Pointers, WhileTheAppIsCoveredOnlyASystemCanvasAnswers) {
    SceneObject& ad = addCanvas("Ad", 100);
    ad.get<Canvas>()->isSystem = true;
    Button& close = addButton(ad, "Close", centred({0, 0}, {100, 100}), {});
    close.onClick.add(tester, [] { application().setCovered(false); });

    application().setCovered(true);
    tap(action);
    tap(close.object());
    tap(action);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, ATextFieldEditsWholeCharactersAndKeepsTheKeysToItself) {
    SceneObject& box = addArea(canvas, "Name", centred({0, 0}, {600, 80}));
    // Hidden while its parts are assigned, so that the field is not active before it has them.
    box.hide();
    auto& field = box.add<TextField>();
    field.label = addLabel(box, filling(), "", {.align = Align::Left, .richText = false});
    field.placeholder = addArea(box, "Placeholder", filling());
    field.caret = addArea(box, "Caret", centred({0, 0}, {2, 60}));
    field.characterLimit = 5;
    field.submitted.add(tester, [&] { logInfo("saved {}", field.text()); });
    box.show();

    type("Zo\n😀ë, and more");
    // The limit of 5 counts characters and the line break is dropped, which leaves Zo😀ë and a
    // comma. The first Backspace takes the comma, Left steps before ë, and the second takes the
    // emoji whole. E must not click the button whose shortcut it is.
    for (const Key pressed : {Key::E, Key::Backspace, Key::Left, Key::Backspace, Key::Enter})
        strike(pressed);
    EXPECT_THAT(logLines(), ::testing::ElementsAre("saved Zoë"));
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace od

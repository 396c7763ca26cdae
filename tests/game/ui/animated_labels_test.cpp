/*
 * Runs three self-updating labels on a bare canvas: the blinker, the scanner's dots and the frame
 * rate overlay. Simulated time is advanced and the text or visibility sampled, mostly to see that
 * a repeated start or a changed time scale does not disturb the pace.
 */
#include "game/stations/text_dot_controller.h"
#include "game/ui/sc_fps_counter.h"
#include "game/ui/text_blinker.h"
#include "platform/ui/elements.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

class AnimatedLabels : public EngineTest {
protected:
    TextLabel& label = addLabel(addCanvas("Canvas", 0), filling(), "", {});
};

TEST_F(AnimatedLabels, ABlinkerTogglesTwiceASecondAndStopsWithTheLabelShowing) {
    world().build([&] { label.object().add<TextBlinker>().textToBlink = label; });
    TextBlinker& blinker = *label.object().get<TextBlinker>();
    // A second blink running beside the first would upset the half-second rhythm below.
    blinker.StartBlinking(); // It is blinking already.
    for (const bool showing : {false, true, false, true}) {
        EXPECT_EQ(label.enabled(), showing);
        runFor(0.5s);
    }

    blinker.StopBlinking();
    runFor(1s);
    EXPECT_TRUE(label.enabled());
    blinker.StartBlinking();
    EXPECT_FALSE(label.enabled());
}

TEST_F(AnimatedLabels, TheDotsKeepTheirPaceHoweverOftenTheyAreShown) {
    world().build([&] { label.object().add<TextDotController>().loadingText = label; });
    // Showing the label again must not leave two counts running, which would add the dots too
    // fast.
    label.object().hide();
    label.object().show();
    runFrames();
    for (const char* text : {"Scanning", "Scanning.", "Scanning..", "Scanning...", "Scanning"}) {
        EXPECT_EQ(label.text(), text);
        runFor(0.5s);
    }
}

TEST_F(AnimatedLabels, TheOverlayShowsTheTrueFrameRateWhateverTheTimeScale) {
    const auto& counter = createObject("Overlay").add<SC_FPSCounter>();
    runFor(0.6s);
    EXPECT_EQ(counter.text(), "60.00FPS");

    // The clock is stopped and then halved; a rate based on game time would not stay at 60.
    clocks().setTimeScale(0);
    runFor(1s);
    clocks().setTimeScale(0.5f);
    runFor(1s);
    EXPECT_EQ(counter.text(), "60.00FPS");

    framesPerSecond = 25;
    runFor(3s);
    EXPECT_EQ(counter.text(), "25.00FPS");
}

} // namespace
} // namespace od

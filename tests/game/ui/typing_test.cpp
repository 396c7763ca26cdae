/*
 * Checks the speed of typed text by counting visible glyphs after a set number of frames, at 30
 * and at 60 frames per second. Expected counts come from the source text without its spaces, since
 * a space takes a keystroke but shows no glyph.
 */
#include <ranges>

#include "tests/game/office_test.h"

namespace od {
namespace {

using Typing = OfficeTest;

int shownGlyphs(TextLabel& label) {
    return int(std::ranges::count(label.textInfo().characters, true, &CharacterInfo::isVisible));
}

/// The glyphs of the first `keystrokes` characters of a plain text.
int glyphsOf(std::string_view text, std::size_t keystrokes) {
    return int(std::ranges::count_if(text.substr(0, keystrokes), [](char c) { return c != ' '; }));
}

TEST_F(Typing, TheWelcomeAndTheFirstTaskAreTypedInTheirTimeAtEitherFrameRate) {
    // The welcome has 101 characters for 5 s, the task 32 for 1 s: at 30 fps the task is held
    // back to a character a frame.
    const struct {
        int framesPerSecond;
        int welcomeFrames;
        int welcomeTyped;
        std::vector<std::pair<int, int>> taskFramesAndTyped;
    } cases[] = {{30, 75, 51, {{15, 16}, {30, 31}, {31, 32}}},
                 {60, 150, 51, {{33, 18}, {58, 31}, {59, 32}}}};
    for (const auto& claim : cases) {
        SCOPED_TRACE(claim.framesPerSecond);
        framesPerSecond = claim.framesPerSecond;
        relaunch();
        launch();
        enterOffice();
        TextLabel& welcome = *hud().welcomePanelText;
        const std::string& welcomeText = hud().welcomePanelString;
        waitFor("the welcome's first letter", [&] { return shownGlyphs(welcome) > 0; });
        // 75 frames at 30 fps and 150 at 60 fps are both 2.5 s, half of the welcome's time, hence
        // 51 characters in both rows.
        runFrames(claim.welcomeFrames);
        EXPECT_EQ(shownGlyphs(welcome), glyphsOf(welcomeText, claim.welcomeTyped));
        waitFor("the continue button", [] { return hud().continueButton->isShown(); });
        EXPECT_EQ(shownGlyphs(welcome), glyphsOf(welcomeText, welcomeText.size()));

        TextLabel& strip = *hud().objectiveText;
        const std::string task = objectives().currentTaskText;
        press("WelcomeContinue");
        waitFor("the task's first letter", [&] { return strip.text().size() == 1; });
        int frames = 0;
        for (const auto& [after, typed] : claim.taskFramesAndTyped) {
            // The table counts frames from the first letter, while runFrames takes a step.
            // exchange returns the previous mark and stores the new one, so 15, 30, 31 runs 15, 15
            // and 1 frames.
            runFrames(after - std::exchange(frames, after));
            EXPECT_EQ(shownGlyphs(strip), glyphsOf(task, typed)) << after;
        }
    }
}

} // namespace
} // namespace od

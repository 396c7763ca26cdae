#pragma once

#include "platform/ui/elements.h"
#include "tests/support/engine_test.h"
#include "text_effects/display/effect_manager.h"

namespace od::Scrivane {

using enum TextDisplay::EffectType;

/// A display and its label on a screen of 1280 by 720.
class EffectTest : public EngineTest {
protected:
    /// Exact in binary, so that sums of it do not drift.
    static constexpr float kFrame = 1.0f / 16;

    EffectTest() {
        framesPerSecond = 1 / kFrame;
        setStage();
    }

    /// A new run, in which the display has just been created.
    void setStage() {
        relaunch();
        world().build([this] {
            SceneObject& canvas = addCanvas("Canvas", 0);
            label = addLabel(canvas, centred({40, 30}, {800, 200}), "stale", {.color = kBlack});
            canvas.add<EffectManager>();
            display = canvas.add<TextDisplay>();
            display->uiText = label;
            display->fullText = "ab c";
        });
    }

    /// Runs through the start delay and the effect's first step.
    void play(EffectType type) {
        display->effectType = type;
        display->TriggerSelectedEffect();
        runFor(Duration(display->GetStartDelay()));
        began_ = clocks().gameTime() - kFrame;
    }

    /// Runs until the effect has counted `elapsedTime`; its first step counts one frame.
    void runTo(double elapsedTime) { runFor(Duration(began_ + elapsedTime - clocks().gameTime())); }

    Handle<TextLabel> label;
    Handle<TextDisplay> display;

private:
    double began_ = 0;
};

} // namespace od::Scrivane

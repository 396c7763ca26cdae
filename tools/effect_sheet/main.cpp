// Draws every text effect, a row of moments for each, to a PNG file.

#include <array>

#include <CLI/CLI.hpp>

#include "platform/desktop/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/elements.h"
#include "text_effects/display/effect_manager.h"

namespace od::Scrivane {
namespace {

constexpr glm::ivec2 kScreenSize{1280, 720};
// Has to divide both sides of the screen, or the picture's last columns or rows would be left out.
// Here a cell is 256 x 144.
constexpr int kShrink = 5;
constexpr glm::ivec2 kCellSize{kScreenSize.x / kShrink, kScreenSize.y / kShrink};
constexpr int kColumns = 5;
constexpr double kFrame = 1.0 / 60;

// One line of the sheet. The moments must rise, because `drawRow` moves a single clock forward: an
// earlier moment after a later one would show the later picture again.
struct Row {
    const char* name;
    EffectType type;
    /// Seconds from the effect's first step.
    std::array<double, kColumns> moments{0.2, 0.6, 1.0, 1.5, 2.2};
};

// The order here is the order down the sheet, and the number of entries sets its height: 21 rows
// of 144 make 3024 pixels.
constexpr std::array kRows{
    Row{"Typewriter", EffectType::Typewriter},
    Row{"FadeIn", EffectType::FadeIn},
    Row{"FadeOut", EffectType::FadeOut},
    Row{"ZoomIn", EffectType::ZoomIn},
    Row{"ZoomOut", EffectType::ZoomOut},
    Row{"SlideIn", EffectType::SlideIn},
    Row{"Jitter", EffectType::Jitter, {0.2, 1.0, 2.0, 2.3, 4.2}},
    Row{"Glitch", EffectType::Glitch},
    Row{"BlurIn", EffectType::BlurIn},
    Row{"Ripple", EffectType::Ripple, {0.1, 0.4, 2.0, 2.3, 4.2}},
    Row{"GradientFade", EffectType::GradientFade, {0.2, 3.0, 6.0, 9.0, 12.0}},
    Row{"LightSweep", EffectType::LightSweep, {0.05, 0.15, 0.5, 0.9, 3.2}},
    Row{"FlashReveal", EffectType::FlashReveal, {0.05, 0.1, 0.15, 0.2, 2.2}},
    Row{"Shimmer", EffectType::Shimmer, {0.1, 0.2, 0.3, 0.4, 2.2}},
    Row{"Hurricane", EffectType::Hurricane, {0.2, 1.0, 5.0, 5.5, 10.2}},
    Row{"CinematicDistortion", EffectType::CinematicDistortion, {0.05, 0.2, 0.4, 0.8, 2.2}},
    Row{"MeteorShower", EffectType::MeteorShower, {0.6, 1.0, 1.5, 2.2, 3.2}},
    Row{"BlurNFall", EffectType::BlurNFall, {0.05, 0.2, 0.4, 0.8, 2.2}},
    Row{"Storm", EffectType::Storm, {0.2, 0.6, 1.2, 1.6, 2.2}},
    Row{"TypingEntries", EffectType::TypingEntries, {0.1, 0.25, 0.5, 0.6, 1.0}},
    Row{"Rainbow", EffectType::Rainbow},
};

/// Sets the effect going on a plain backdrop, and returns the caption.
TextLabel& stage(EffectType type) {
    SceneObject& canvas = addCanvas("Stage", 0);
    addImage(canvas, "Frame", filling(), {.color = kBlack});
    addImage(canvas, "Backdrop", filling(8), {.color = Color::hex(0x1D2B45)});
    TextLabel& label = addLabel(canvas, filling(), "", {.size = 240, .typeface = Typeface::Bold});

    TextLabel& caption =
        addLabel(canvas, across(anchor::kBottom, 40, 110, 50), "",
                 {.size = 105, .color = Color::hex(0x9DB4D6), .align = Align::Left});
    // Some effects change the material that labels share.
    caption.material = std::make_shared<FontMaterial>();

    world().build([&] {
        canvas.add<EffectManager>();
        TextDisplay& display = canvas.add<TextDisplay>();
        // The display is given its label, text and effect type here; `drawRow` later finds this
        // component to ask for its start delay.
        display.uiText = label;
        display.fullText = "Office Day";
        display.effectType = type;
        display.shimmerColor = Color::hex(0xFFB020);
    });
    return caption;
}

/// Writes the average of each square of `picture` to one pixel of `sheet`, from `corner` on.
void pasteShrunk(Bitmap& sheet, glm::ivec2 corner, const Bitmap& picture) {
    // Counts through the cell row by row: cell 300 is pixel (44, 1), as 300 = 1 * 256 + 44.
    for (int cell = 0; cell < kCellSize.x * kCellSize.y; ++cell) {
        const glm::ivec2 pixel(cell % kCellSize.x, cell / kCellSize.x);
        // Goes by the sheet's channels, so the picture needs at least as many.
        for (int channel = 0; channel < sheet.channels(); ++channel) {
            int sum = 0;
            for (int i = 0; i < kShrink * kShrink; ++i) {
                // Pixel (44, 1) gathers the 25 pixels from (220, 5) to (224, 9).
                sum += picture.at(pixel * kShrink + glm::ivec2(i % kShrink, i / kShrink))[channel];
            }
            // The sum is at most 25 * 255 = 6375, so the average fits a byte; the division rounds
            // down.
            sheet.at(corner + pixel)[channel] = std::uint8_t(sum / (kShrink * kShrink));
        }
    }
}

void drawRow(Bitmap& sheet, int index) {
    const Row& row = kRows.at(index);
    // An engine for this row alone, which ends with the function, so the next effect is staged on
    // a new one.
    Engine engine({.screenSize = kScreenSize});
    Window::open(WindowMode::Offscreen);
    auto& renderer = Run::get<Renderer>();
    // Hundreds of frames go by for five pictures, so drawing is left to `capture`.
    renderer.drawsEveryFrame = false;

    TextLabel& caption = stage(row.type);
    // Moments count from the effect's first step, so the display's delay is added to them.
    const double start = world().findComponent<TextDisplay>()->GetStartDelay();
    for (int column = 0; column < kColumns; ++column) {
        // Looks one frame ahead and stops when the next frame would reach the moment. For 0.2 s,
        // with a start and a clock at 0, it stops at 11/60 s, since 12/60 is the moment itself.
        const double moment = row.moments.at(column);
        while (!hasReached(clocks().gameTime() + kFrame, start + moment)) engine.frame(kFrame);
        caption.setText(fmt::format("{}  {} s", row.name, moment));
        // Column 2 of row 3 begins at (512, 432).
        pasteShrunk(sheet, kCellSize * glm::ivec2(column, index), renderer.capture());
    }
}

void drawSheet(const std::string& output) {
    Bitmap sheet = Bitmap::blank(kCellSize * glm::ivec2(kColumns, kRows.size()));
    for (int index = 0; index < std::ssize(kRows); ++index) drawRow(sheet, index);
    // Saved once the last row is drawn, so an exception on the way leaves the output unwritten.
    savePng(sheet, output);
}

} // namespace
} // namespace od::Scrivane

int main(int argc, char** argv) try {
    std::string output;
    CLI::App app("Draws every text effect at several moments.");
    app.add_option("output", output, "The PNG file, such as docs/text_effects.png")->required();
    // Returns from `main` on a bad command line or a request for help, so nothing is drawn then.
    CLI11_PARSE(app, argc, argv);
    od::Scrivane::drawSheet(output);
} catch (const std::exception& error) {
    od::logError(error.what());
    return 1;
}

/*
 * Colours text at random: one effect fades the whole label from colour to colour, the other gives
 * each keystroke its own colour tag and types the result.
 */
#include <fmt/core.h>

#include "platform/core/random.h"
#include "text_effects/display/effect_manager.h"
#include "text_effects/display/over_time.h"
#include "text_effects/display/typewriter.h"

namespace od::Scrivane {
namespace {

Color anyOpaqueColor() {
    Random& random = randomSource();
    return {random.value(), random.value(), random.value(), 1};
}

bool isOpaqueWhite(Color color) {
    // The tolerance is a distance of 0.00001 from (1, 1, 1, 1), so the alpha counts as well.
    return squaredLength(Vec4(color.r, color.g, color.b, color.a) - 1.0f) < 1e-10f;
}

} // namespace

// A random colour is hardly ever white, so with a positive duration this goes on until something
// else stops it.
Routine EffectManager::GradientFadeEffect(std::string fullText, TextLabel& uiText,
                                          float colorDuration) {
    uiText.setText(std::move(fullText));
    Color currentColor = kWhite;
    // With no duration the label keeps the white of the reset, so this never spins without a wait.
    do {
        const Color newColor = anyOpaqueColor();
        co_await overTime(colorDuration, [&](Progress now) {
            uiText.setColor(blend(currentColor, newColor, now.t));
        });
        currentColor = newColor;
    } while (!isOpaqueWhite(uiText.color()));
}

Routine EffectManager::RainbowEffect(std::string fullText, TextLabel& uiText,
                                     float typingDuration) {
    std::vector<std::string> keystrokes = keystrokesOf(fullText);
    for (std::string& keystroke : keystrokes) {
        if (keystroke.empty()) continue;
        // The tags join the keystroke they enclose, so no half-typed tag is shown.
        keystroke = fmt::format("<color=#{0}>{1}</color>", RandomColor(), keystroke);
    }
    co_await typeOut(std::move(keystrokes), uiText, typingDuration);
}

std::string EffectManager::RandomColor() {
    const Color32 color = toColor32(anyOpaqueColor());
    // Two digits per channel keep the places fixed: (255, 10, 0) becomes FF0A00, where unpadded
    // digits would give FFA0.
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

} // namespace od::Scrivane

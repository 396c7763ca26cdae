/*
 * Types a text keystroke by keystroke and starts a bounce for each new character, which runs on
 * beside the typing. Once a frame a bounce rebuilds the mesh, scales its glyph and uploads the
 * vertices.
 */
#include "platform/core/clocks.h"
#include "text_effects/display/effect_manager.h"
#include "text_effects/display/typewriter.h"
#include "text_effects/glyph_effects/glyph_quad.h"

namespace od::Scrivane {

Routine EffectManager::TypingEntriesEffect(std::string fullText, TextLabel& uiText,
                                           float bounceDuration, float bounceScale,
                                           float delayPerCharacter) {
    uiText.setText("");
    const std::vector<std::string> keystrokes = keystrokesOf(fullText);
    for (int i = 0; i < std::ssize(keystrokes); ++i) {
        uiText.setText(uiText.text() + keystrokes[i]);
        // Not awaited, so typing goes on while earlier bounces run: bounces of 0.5 s at a delay of
        // 0.1 s overlap about five deep.
        play(uiText, BounceCharacter(uiText, i, bounceDuration, bounceScale));
        co_await seconds(delayPerCharacter);
    }
}

Routine EffectManager::BounceCharacter(TextLabel& uiText, int index, float bounceDuration,
                                       float bounceScale) {
    constexpr float kOriginalScale = 1;
    // `t` stays below the duration, so a duration of 0 skips the loop and its division. The scale
    // is put back after the loop because the last step stops short of the end.
    for (float t = 0; t < bounceDuration; t += deltaTime()) {
        ModifyCharacterScale(uiText, index, blend(kOriginalScale, bounceScale, t / bounceDuration));
        co_await nextFrame();
    }
    ModifyCharacterScale(uiText, index, kOriginalScale);
}

void EffectManager::ModifyCharacterScale(TextLabel& uiText, int charIndex, float scale) {
    // The rebuild undoes the other bounces, so only the newest one shows.
    uiText.rebuildMesh();
    if (auto glyph = GlyphQuad::at(uiText.textInfo(), charIndex)) {
        glyph->scaleAbout(glyph->centre(), scale);
        uiText.uploadVertices();
    }
}

} // namespace od::Scrivane

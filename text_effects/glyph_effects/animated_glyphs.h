#pragma once

#include <string>
#include <utility>
#include <vector>

#include "text_effects/glyph_effects/glyph_quad.h"

namespace od::Scrivane {

/// The glyphs of an effect's text, each with the `State` that the effect keeps for it.
template <class State>
class AnimatedGlyphs {
public:
    /// Lays `text` out afresh, and has `makeState` give each visible glyph its state, in order.
    template <class MakeState>
    AnimatedGlyphs(TextLabel& label, std::string text, MakeState makeState) : label_(label) {
        label.setText(std::move(text));
        label.rebuildMesh();
        TextInfo& textInfo = label.textInfo();
        for (std::size_t index = 0; index < textInfo.characters.size(); ++index) {
            if (const auto glyph = GlyphQuad::at(textInfo, index)) {
                states_.emplace_back(index, makeState(*glyph));
            }
        }
    }

    /// Calls `change` with each glyph and its state, and shows the result. If the label's text has
    /// been replaced, only the places where both texts have a visible glyph are visited.
    template <class Change>
    void edit(Change change) {
        TextInfo& textInfo = label_.textInfo();
        for (auto& [index, state] : states_) {
            if (auto glyph = GlyphQuad::at(textInfo, index)) change(*glyph, state);
        }
        label_.uploadVertices();
        label_.uploadColors();
    }

private:
    TextLabel& label_;
    std::vector<std::pair<std::size_t, State>> states_;
};

} // namespace od::Scrivane

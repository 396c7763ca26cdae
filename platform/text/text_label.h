#pragma once

#include <memory>
#include <string>

#include "platform/text/text_layout.h"
#include "platform/ui/graphic.h"

namespace od {

/// How glyphs are inked. A change shows on every label that shares the material.
struct FontMaterial {
    /// Thickens the glyphs, up to 1, or thins them, down to -1.
    float faceDilate = 0;
    /// The keyword "UNDERLAY_ON": a copy of the text is drawn beneath it.
    bool underlayOn = false;
    Color underlayColor = kBlack.withAlpha(0.5f);
    /// In twentieths of an em.
    Vec2 underlayOffset{0};
};

/// UTF-8 text in its object's rectangle. Disabling the component hides the text.
class TextLabel : public Graphic {
public:
    /// The run's default material unless replaced.
    std::shared_ptr<FontMaterial> material;

    explicit TextLabel(std::string text = {}, const TextStyle& style = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    Color color() const override { return style_.color; }
    void setColor(Color color) override;
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    /// The glyphs, to read and to edit; edits show once they are uploaded. Any change of the text,
    /// its style or its rectangle rebuilds this in place and undoes them.
    TextInfo& textInfo();
    /// Puts every glyph back at its laid-out place, size and colour.
    void rebuildMesh();
    void uploadVertices() { shown_.vertices = textInfo().mesh.vertices; }
    void uploadColors() { shown_.colors = textInfo().mesh.colors; }
    /// What is drawn.
    const TextMesh& shownMesh();

    void paint(Painter& painter) override;
    std::unique_ptr<Component> copy() const override { return std::make_unique<TextLabel>(*this); }

private:
    std::string text_;
    TextStyle style_;
    TextInfo info_;
    TextMesh shown_;
    Vec2 laidOutSize_{0};
    bool stale_ = true;
};

} // namespace od

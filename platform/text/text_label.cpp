/*
 * Shows a text through a layout that is made lazily: the setters mark it stale, and `textInfo`
 * rebuilds it at the next reading or painting. `info_` is the copy that callers edit and `shown_`
 * the one that is painted, so an edit waits there until it is uploaded.
 */
#include "platform/text/text_label.h"

#include "platform/core/run.h"
#include "platform/ui/painter.h"

namespace od {
namespace {

struct DefaultFontMaterial {
    std::shared_ptr<FontMaterial> material = std::make_shared<FontMaterial>();
};

} // namespace

TextLabel::TextLabel(std::string text, const TextStyle& style)
    : material(perRun<DefaultFontMaterial>().material), text_(std::move(text)), style_(style) {}

void TextLabel::setText(std::string text) {
    text_ = std::move(text);
    stale_ = true;
}

void TextLabel::setColor(Color color) {
    style_.color = color;
    stale_ = true;
}

void TextLabel::setStyle(const TextStyle& style) {
    style_ = style;
    stale_ = true;
}

TextInfo& TextLabel::textInfo() {
    // Only the size is compared, so moving the rectangle keeps any edits.
    if (stale_ || laidOutSize_ != rect().size()) rebuildMesh();
    return info_;
}

void TextLabel::rebuildMesh() {
    stale_ = false;
    laidOutSize_ = rect().size();
    info_ = layOutText(text_, style_, rect().bounds());
    shown_ = info_.mesh;
}

const TextMesh& TextLabel::shownMesh() {
    textInfo();
    return shown_;
}

void TextLabel::paint(Painter& painter) {
    // Must come before `shown_` is used, as it may rebuild it.
    const auto& characters = textInfo().characters;
    const float dilate = material->faceDilate;
    if (material->underlayOn) {
        // At a size of 40, an offset of 1 moves the underlay by 2 units.
        const Vec2 offset = material->underlayOffset * style_.size / 20.0f;
        painter.text(characters, shown_, {dilate, offset, material->underlayColor});
    }
    painter.text(characters, shown_, {dilate});
}

} // namespace od

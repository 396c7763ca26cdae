/*
 * Edits a line of code points at a caret index and mirrors it in a label. Typing, editing keys and
 * taps change the content or the caret, then `refresh` rewrites the label, toggles the placeholder
 * and places the caret. `onUpdate` blinks the caret while the `Ui` gives this field as the focused
 * one.
 */
#include "platform/ui/text_field.h"

#include "platform/core/clocks.h"
#include "platform/text/unicode.h"
#include "platform/ui/ui.h"

namespace od {

std::string TextField::text() const {
    return toUtf8(content_);
}

void TextField::type(std::string_view text) {
    for (const char32_t typed : toCodePoints(text)) {
        const bool isControl = typed < U' ' || typed == 0x7F;
        if (!isControl && content_.size() < characterLimit)
            content_.insert(caretIndex_++, 1, typed);
    }
    refresh();
}

void TextField::pressKey(Key key) {
    switch (key) {
        case Key::Backspace:
            if (caretIndex_ > 0) content_.erase(--caretIndex_, 1);
            break;
        // At the end of the text this erases nothing, as the index then equals the size.
        case Key::Delete: content_.erase(caretIndex_, 1); break;
        case Key::Left: caretIndex_ -= caretIndex_ > 0 ? 1 : 0; break;
        case Key::Right: caretIndex_ = std::min(caretIndex_ + 1, content_.size()); break;
        case Key::Home: caretIndex_ = 0; break;
        case Key::End: caretIndex_ = content_.size(); break;
        case Key::Enter: return submitted.emit();
        default: return;
    }
    refresh();
}

void TextField::press(const Finger& finger) {
    ui().focus(*this);
    const float x = label->object().toLocal(Vec3(finger.position, 0)).x;
    // The caret goes to the nearer side of a character: with two that span 0 to 10 and 10 to 20, a
    // tap at 14 passes only the middle at 5 and gives index 1.
    caretIndex_ = std::ranges::count_if(label->textInfo().characters, [x](const CharacterInfo& c) {
        return (c.origin + c.end) / 2 < x;
    });
    refresh();
}

void TextField::onEnable() {
    ui().focus(*this);
    refresh();
}

void TextField::onUpdate() {
    const bool lit = std::fmod(clocks().unscaledTime() - editedAt_, 1) < 0.6;
    caret->setActive(lit && ui().focusedField() == this);
}

void TextField::refresh() {
    // Restarts the blink, so the caret is lit for 0.6 seconds after an edit.
    editedAt_ = clocks().unscaledTime();
    label->setText(text());
    placeholder->setActive(content_.empty());

    // A text cut short with an ellipsis has fewer characters than the field holds.
    const auto& characters = label->textInfo().characters;
    const std::size_t before = std::min(caretIndex_, characters.size());
    const float x = before == 0 ? label->rect().bounds().min.x : characters[before - 1].end;
    caret->setLocalPosition(label->object().localPosition() + kRight * x);
}

} // namespace od

#pragma once

#include <string>

#include "platform/input/input.h"
#include "platform/text/text_label.h"
#include "platform/ui/pointer_target.h"

namespace od {

/// One line of typed text, shown as it is typed and never as markup. It takes the keyboard when
/// it is shown or tapped.
class TextField : public PointerTarget {
public:
    Handle<TextLabel> label;
    /// Shown while the field is empty.
    Handle<SceneObject> placeholder;
    /// A sibling of the label, moved to where the next character goes.
    Handle<SceneObject> caret;
    std::size_t characterLimit = 64;
    /// Enter was pressed.
    Event<> submitted;

    std::string text() const;

    void type(std::string_view text);
    void pressKey(Key key);
    void press(const Finger& finger) override;

private:
    void onEnable() override;
    void onUpdate() override;
    void refresh();

    std::u32string content_;
    std::size_t caretIndex_ = 0;
    double editedAt_ = 0;
};

} // namespace od

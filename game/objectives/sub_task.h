/*
 * Holds the text and the completed mark of one task, on a row made by copying another.
 */
#pragma once

#include "platform/scene/world.h"
#include "platform/text/text_label.h"

namespace od {

/// One row of the task list.
class SubTask : public Component {
public:
    Handle<TextLabel> subTaskText;
    Handle<SceneObject> taskCompleted;

    void TaskCompleted() { taskCompleted->show(); }
    void TaskText(std::string text) { subTaskText->setText(std::move(text)); }

private:
    std::unique_ptr<Component> copy() const override { return std::make_unique<SubTask>(*this); }
    // The copy starts with the original's handles. Without the redirection, its text and mark
    // would be those of the row it was copied from.
    void onCopied(const CopyMap& copies) override {
        copies.redirect(subTaskText);
        copies.redirect(taskCompleted);
    }
};

} // namespace od

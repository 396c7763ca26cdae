#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text_field.h"

namespace od {

/// The name card at the reception.
class IDCardUI_TMP : public Component {
public:
    Handle<TextField> nameInputField;
    Handle<Button> saveButton;
    /// Shown for a moment when the name is empty.
    Handle<SceneObject> warningPanel;

    /// The name that was saved in this run.
    static std::string& PlayerName();

    /// Once for each time that the card is opened.
    void SaveName();

private:
    void onEnable() override { saved_ = false; }
    void onStart() override;

    bool saved_ = false;
};

} // namespace od

#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"

namespace od {

/// Leads the player through the laptop and the printer: an arrow points at the one control to
/// press, and those that lead elsewhere are locked. Some locks outlast their prompt, and a later
/// prompt releases them.
class TutorialController : public Component {
public:
    using Buttons = std::vector<Handle<Button>>;

    static inline Handle<TutorialController> instance;

    Handle<Button> windowsBtn, homeBtn, settingsBtn, desktopCloseBtn;
    Handle<Button> fileDesktopBtn, mailDesktopBtn, settingDesktopBtn;
    Handle<Button> calendarDesktopBtn, storeDesktopBtn, taskDesktopBtn;
    Handle<Button> emailCoseBtn, shopCoseBtn;
    Handle<Button> fileDockBtn, emailDockBtn, settingDockBtn;
    Handle<Button> calendarDockBtn, storeDockBtn, taskDockBtn;
    Handle<Button> printerCloseBtn, printerCloseBtn2, checkMailBtn;

    Handle<SceneObject> loginArrow, mailOpenArrow, mailDownloadArrow, sendDocArrow;
    Handle<SceneObject> desktopCloseArrow, emailCheckArrow, emailPrintArrow, collectDocumentArrow;
    Handle<SceneObject> shopArrow, wateringcanBuyArrow;

    void EnableLoginTutorial();
    void DisableLoginTutorial();
    void EnableMailOpenTutorial();
    void DisableMailOpenTutorial();
    void EnableMailDownloadTutorial();
    void DisableMailDownloadTutorial();
    void EnableSendDocTutorial();
    void DisableSendDocTutorial();
    void EnableDesktopCloseTutorial();
    void DisableDesktopCloseTutorial();
    void EnableEmailCheckTutorial();
    void DisableEmailCheckTutorial();
    void EnableEmailPrintTutorial();
    void DisableEmailPrintTutorial();
    void EnableCollectDocumentTutorial();
    void DisableCollectDocumentTutorial();
    void EnableShopOpenTutorial();
    void DisableShopOpenTutorial();
    void EnableWateringCanTutorial();
    void DisableWateringCanTutorial();

    /// An empty entry is skipped.
    static void DisableButtons(const Buttons& buttons) { setInteractable(buttons, false); }
    static void EnableButtons(const Buttons& buttons) { setInteractable(buttons, true); }

private:
    void onCreate() override;
    Buttons dock() const;
    static void setInteractable(const Buttons& buttons, bool interactable);
};

} // namespace od

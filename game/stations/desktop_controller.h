#pragma once

#include "game/progress/stored_progress.h"
#include "platform/text/text_label.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/button.h"

namespace od {

/// The laptop on the player's desk: its view, the login, the mail and the shop.
class DesktopController : public Component {
public:
    static inline Handle<DesktopController> instance;

    static constexpr int kWateringCanPrice = 500;
    /// The size at which the shop's item comes to rest once it is bought.
    static constexpr float kBoughtItemScale = 0.7963904f;

    Handle<SceneObject> desktopCamera;

    std::string desktopLogin = kDesktopLoginKey;
    std::string desktopFirstTime = kDesktopFirstTimeKey;
    std::string emailPrinted = kEmailPrintedKey;
    std::string emailDownloaded = kEmailDownloadKey;
    bool isDesktopLogin = false;
    bool isDesktopFirstTime = true;
    bool isEmailDownloaded = false;
    bool isEmailPrinted = false;
    /// The view is open.
    bool isDesktop = false;

    Handle<SceneObject> desktopOFFPanel, desktopONPanel;
    Handle<SceneObject> userOnline, userOffline, logInButton;
    Handle<SceneObject> desktopCloseButton;
    /// The dock, and the desktop's icons.
    Handle<SceneObject> bottomButtons, buttons;
    Handle<SceneObject> mailbuttonIndicator;
    Handle<TextLabel> userNameText, userNameTextUpperBar;
    Handle<SceneObject> emailPanel, printButton, sentToPrinterText;
    Handle<Button> downloadEmailButton;
    Handle<SceneObject> filePanel, calendarPanel, settingsPanel, taskPanel, shopPanel;
    Handle<SceneObject> itemPurchased;
    Handle<TweenAnimation> itemAnimation;

    void InitializeUserName();
    void EnableDesktopPanel();
    void DisableDesktopPanel();
    void DesktopLogin();

    /// Closes every window.
    void WindowsButton();
    /// Closes every window but that one and the shop.
    void DisablePanels(Handle<SceneObject> targetNotDisable);
    void openWindow(Handle<SceneObject> window);

    void EnableFilePanel() { openWindow(filePanel); }
    void EnableCalendarPanel() { openWindow(calendarPanel); }
    void EnableSettingsPanel() { openWindow(settingsPanel); }
    /// The scene opens the task window itself.
    void EnableTaskPanel() {}
    void DisableFilePanel() { closeWindow(filePanel); }
    void DisableCalendarPanel() { closeWindow(calendarPanel); }
    void DisableSettingsPanel();
    void DisableTaskPanel() { closeWindow(taskPanel); }
    void DisableShopPanel() { closeWindow(shopPanel); }

    void EnableEmailPanel();
    void DisableEmailPanel();
    void DownloadEmailButton();
    void PrintEmailButton();
    void ResetEmailDownloadAndSend();

    void EnableShopPanel();
    /// Goes on also when the cash is short, and then spends nothing.
    void BuyWateringCan();

private:
    void onCreate() override;
    void closeWindow(Handle<SceneObject> window);

    bool canPaidFor_ = false;
};

} // namespace od

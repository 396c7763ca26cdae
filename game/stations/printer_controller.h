#pragma once

#include "game/progress/stored_progress.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"

namespace od {

/// The office printer: its view and panel, the printing, the jam and the repair.
class PrinterController : public Component {
public:
    static inline Handle<PrinterController> instance;

    Handle<SceneObject> printerCamera;

    std::string docChecked = kDocCheckedKey;
    std::string docPrinted = kDocPrintedKey;
    bool isDocChecked = false;
    bool isDocPrinted = false;
    /// The view is open.
    bool isPrinter = false;

    Handle<SceneObject> printerPanel, tickImage, documentPrinted, printerCloseButton;
    Handle<Button> printButton, checkButton;
    /// Carries the animator.
    Handle<SceneObject> printer;
    /// Off from the printing until the document is taken, so that the ray finds the document.
    Handle<Collider> printerCollider;
    Handle<Animator> printerAnimator;
    /// While set, the printer smokes instead of opening its panel.
    bool isPrinterDamaged = false;
    Handle<SceneObject> printerSmoke, printerRepairEffect;

    void EnablePrintPanel();
    void DisablePrinterPanel();
    /// A toggle.
    void DocumentChecked();
    void PrintDocumentButton();
    void PrintDocument();
    void ResetDocCheckedAndPrint();

    /// Each of these reports the current task when it is over.
    void jam();
    void PrinterRepaired();

private:
    void onCreate() override;
    void showCheck();
};

} // namespace od

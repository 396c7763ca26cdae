/*
 * Builds the screen beside the printer: a card with a preview of the page, the waiting job with
 * its check box, and the print button. Taps go to PrinterController, and many of the same parts
 * are also stored in TutorialController, with arrows to point at them. There are two close
 * buttons, one on the card and one on the view behind it, and both do the same.
 */
#include "scenes/gameplay/laptop/screens.h"
#include "scenes/gameplay/laptop/windows.h"

namespace od {
namespace {

void addPagePreview(SceneObject& card, PrinterController& printer) {
    SceneObject& page = addImage(card, "Preview", centred({0, 98}, {230, 290}),
                                 {.color = kWhite, .cornerRadius = 8, .shadow = 10})
                            .object();
    addLabel(page, across(anchor::kTop, -20, 30, 20), "Quarterly report",
             bold(22, palette::kNavy, Align::Left));
    // Three thin bars, 20 apart, stand for lines of text.
    for (const float y : {-66.0f, -86.0f, -106.0f})
        addBox(page, across(anchor::kTop, y, 7, 20), palette::kMist, kRound);
    // The chart's bars are 38 wide and begin at 24, 72, 120 and 168. The last ends at 206, which
    // leaves the same margin of 24 on the 230 wide page. Only the one of 124 is above 100 and gets
    // the accent colour.
    float x = 24;
    for (const float height : {44.0f, 76.0f, 62.0f, 124.0f}) {
        addBox(page, alignedTo(anchor::kBottomLeft, {x, 24}, {38, height}),
               height > 100 ? palette::kCoral : palette::kTeal, 5);
        x += 48;
    }

    showWhile(addDoneChip(page, centred({0, 0}, {260, 68}), "Printed"),
              [&printer] { return printer.isDocPrinted; });
}

void addPrintJob(SceneObject& card, PrinterController& printer, TutorialController& tutorial) {
    // The job begins 190 above the card's foot. The print button below it ends at 40 + 124 = 164,
    // so 26 remain between them.
    Button& job = addButton(card, "CheckDocument", across(anchor::kBottom, 190, 124, 40),
                            {palette::kSand, 24});
    job.onClick.add(printer, &PrinterController::DocumentChecked);
    // Both controllers get a handle to the same button.
    printer.checkButton = tutorial.checkMailBtn = job;
    tutorial.emailCheckArrow = addPointerArrow(job.object(), anchor::kLeft);

    printer.tickImage = addCheckBox(job.object(), alignedTo(anchor::kLeft, {26, 0}, {72, 72}));
    // The tick's parent is the box around it, so this recolours the box and leaves the tick as it
    // is. The parent must have an Image.
    printer.tickImage->parent()->get<Image>()->setColor(palette::kSlate);
    addLabel(job.object(), filling(122, 20, 16, 60), "Report.pdf",
             bold(38, palette::kNavy, Align::Left));
    addLabel(job.object(), filling(122, 68, 16, 22), "1 page, in colour",
             plain(27, palette::kSlate, Align::Left));

    Button& print = addRaisedButton(card, "Print", across(anchor::kBottom, 40, 124, 40),
                                    palette::kLeaf, "Print", icon::kPrinter);
    print.shortcuts = {Key::Enter};
    print.onClick.add(printer, &PrinterController::PrintDocumentButton);
    printer.printButton = print;
    tutorial.emailPrintArrow = addPointerArrow(print.object(), anchor::kLeft);
}

// Returning the button lets a caller make it, bind it and store it in a single expression.
Button& bindClose(Button& button, PrinterController& printer) {
    button.onClick.add(printer, &PrinterController::DisablePrinterPanel);
    return button;
}

} // namespace

void buildPrinterScreen(Managers& managers) {
    PrinterController& printer = managers.printer;
    TutorialController& tutorial = managers.tutorial;
    SceneObject& canvas = addCanvas("PrinterScreen", order::kStations);
    const Place beside = alignedTo(anchor::kRight, {-46, -50}, {500, 820});

    SceneObject& card = addCard(canvas, beside, "Print queue");
    // addCard takes no name for the object, so it is set here.
    card.name = "PrinterPanel";
    // At scale zero the card is invisible but still active, ready to pop in.
    card.setLocalScale(Vec3(0));
    printer.printerPanel = card;
    addPagePreview(card, printer);
    addPrintJob(card, printer, tutorial);
    tutorial.printerCloseBtn = bindClose(addCloseButton(card, "ClosePrinter"), printer);

    // The view's own close button appears only as the card pops out, and so takes its button's
    // place.
    SceneObject& corner = addArea(canvas, "PrinterView", beside);
    // This button hangs on the canvas and not on the card, so the card's scale does not shrink it.
    // Its area is the same as the card's, which puts both buttons on the same spot.
    tutorial.printerCloseBtn2 = bindClose(addCloseButton(corner, "ClosePrinterView"), printer);
    printer.printerCloseButton = tutorial.printerCloseBtn2->object();
}

} // namespace od

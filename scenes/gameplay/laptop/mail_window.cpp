/*
 * Builds the mail app, an inbox in which each row has its own page. The first entry is the current
 * letter about the report, the only one with an attachment to download and send to the printer.
 * LatestReport rewrites that entry when the mail opens, with the revised letter once the day has
 * come that far. From then on a second entry, unwanted before, keeps the first letter readable.
 * The older letters are fixed and follow below.
 */
#include <array>

#include "scenes/gameplay/laptop/windows.h"

namespace od {
namespace {

// The fields point to string literals, so a letter owns nothing and can be copied freely.
struct Letter {
    const char* sender;
    const char* portrait;
    const char* subject;
    const char* text;
};

constexpr Letter kReportLetter{
    "The manager", "images/manager.png", "The quarterly report",
    "Hello! Here is the latest version of the report. Please download it, send it to the printer "
    "and bring me a copy. I do like to read on paper."};

constexpr Letter kRevisedReportLetter{
    "The manager", "images/manager.png", "The revised report",
    "Thank you for the first copy! I have made a few changes, so here is the report again. Please "
    "download this one and print it too."};

constexpr std::array kOlderLetters{
    Letter{"Reception", "images/receptionist.png", "Welcome to floor 12",
           "We are so glad to have you! Coffee is free, and chargers and tools are in the supply "
           "cabinet.\n\nIf you get lost, just follow the signs."},
    Letter{"The manager", "images/manager.png", "About our plants",
           "The plants look a little thirsty, and the watering can has gone missing again.\n\nThe "
           "shop on your laptop sells a very nice one."},
    Letter{"Reception", "images/receptionist.png", "Be kind to the printer",
           "It has been jamming all week. If you see smoke, please do not kick it.\n\nA wrench "
           "usually does the trick."},
};

/// What shows of a letter, in the inbox and on its page.
struct LetterView {
    // These are references to objects in the scene. Copying a view copies no labels, and a view
    // must not be used after its page is gone.
    SceneObject& page;
    TextLabel& listedSubject;
    TextLabel& subject;
    TextLabel& text;

    void show(const Letter& letter) const {
        // The subject stands both in the inbox and on the page, so the two change together. Sender
        // and portrait are left alone, so letters that take turns in one view must share them, as
        // the two report letters do.
        for (TextLabel* label : {&listedSubject, &subject}) label->setText(letter.subject);
        text.setText(letter.text);
    }
};

// The condition says whether the letter belongs in the inbox at present. Left out, it is true at
// all times.
LetterView addLetter(
    PageList& inbox, const Letter& letter, std::function<bool()> wanted = [] { return true; }) {
    const auto [row, page] = inbox.addEntry(letter.subject, std::move(wanted));
    SceneObject& face =
        addBox(row, alignedTo(anchor::kLeft, {16, 0}, {88, 88}), kWhite, kRound).object();
    addPicture(face, filling(), letter.portrait).style.cornerRadius = kRound;
    addLabel(row, filling(120, 22, 12, 60), letter.sender, bold(30, palette::kNavy, Align::Left));
    TextLabel& listedSubject = addLabel(row, filling(120, 64, 12, 22), letter.subject,
                                        plain(26, palette::kNavy, Align::Left));

    TextLabel& subject = addLabel(page, across(anchor::kTop, -26, 56, 36), letter.subject,
                                  bold(44, palette::kNavy, Align::Left));
    addLabel(page, across(anchor::kTop, -84, 36, 36), fmt::format("From: {}", letter.sender),
             plain(28, palette::kSlate, Align::Left));
    addBox(page, across(anchor::kTop, -136, 3, 36), palette::kSand, 0);
    TextStyle body = plain(32, palette::kNavy, Align::Left);
    body.verticalAlign = VerticalAlign::Top;
    // The bottom inset of 160 keeps the text above the attachment strip, which reaches from 18 to
    // 158. Letters without an attachment get the same space.
    TextLabel& text = addLabel(page, filling(36, 160, 36, 160), letter.text, body);
    return {page, listedSubject, subject, text};
}

/// Whether the day has come as far as printing the report a second time.
bool isRevisedReportDue(const ObjectiveManager& objectives) {
    const auto& day = objectives.allObjectives;
    // This finds the first objective of that name in the day's list.
    const auto revised =
        std::ranges::find(day, ObjectiveName::DownloadAndPrintDoument, &Objectives::objectiveName);
    // If the second printing is at position 5, the answer is false at index 4 and true from 5
    // onwards. On a day without that objective the search gives end(), and the first letter stays.
    return revised != day.end() && objectives.currentObjectiveIndex >= revised - day.begin();
}

/// The newest letter about the report carries its attachment, each time that the mail opens.
class LatestReport : public Component {
public:
    LatestReport(LetterView view, const ObjectiveManager& objectives)
        : view_(view), objectives_(objectives) {}

private:
    // The choice is made on enabling and not in each frame, so the letter does not change while it
    // is being read.
    void onEnable() override {
        view_.show(isRevisedReportDue(*objectives_) ? kRevisedReportLetter : kReportLetter);
    }

    LetterView view_;
    Handle<const ObjectiveManager> objectives_;
};

// Builds the strip at the foot of the page, with the file's name on the left and its next step on
// the right. Both buttons call DesktopController and are stored there, so that it can replace one
// with the other.
void addAttachment(SceneObject& page, DesktopController& laptop, TutorialController& tutorial) {
    SceneObject& strip =
        addBox(page, across(anchor::kBottom, 18, 140, 18), palette::kSand, 20).object();
    addIcon(strip, alignedTo(anchor::kLeft, {20, 0}, {80, 80}), icon::kDocument, palette::kCoral);
    addLabel(strip, alignedTo(anchor::kLeft, {110, 20}, {250, 40}), "Report.pdf",
             bold(32, palette::kNavy, Align::Left));
    addLabel(strip, alignedTo(anchor::kLeft, {110, -20}, {250, 34}), "1 page, 84 KB",
             plain(26, palette::kSlate, Align::Left));

    // The three follow one another in one place.
    laptop.sentToPrinterText =
        addDoneChip(strip, alignedTo(anchor::kRight, {-30, 0}, {440, 76}), "Sent to the printer");
    // The chip follows isEmailPrinted through this condition. The laptop is captured by reference
    // and must outlive the chip.
    showWhile(*laptop.sentToPrinterText, [&laptop] { return laptop.isEmailPrinted; });
    const Place place = alignedTo(anchor::kRight, {-16, 0}, {470, 108});

    Button& send =
        addRaisedButton(strip, "Send", place, palette::kLeaf, "Send to printer", icon::kPrinter);
    send.onClick.add(laptop, &DesktopController::PrintEmailButton);
    laptop.printButton = send.object();
    tutorial.sendDocArrow = addPointerArrow(send.object(), anchor::kLeft);

    // Download is made after Send in the same place, so it lies on top while both are active.
    Button& download =
        addRaisedButton(strip, "Download", place, palette::kTeal, "Download", icon::kDownload);
    download.onClick.add(laptop, &DesktopController::DownloadEmailButton);
    laptop.downloadEmailButton = download;
    tutorial.mailDownloadArrow = addPointerArrow(download.object(), anchor::kLeft);
}

} // namespace

void addMailWindow(SceneObject& desktop, Managers& managers) {
    const AppWindow window = addAppWindow(desktop, apps::kMail);
    managers.laptop.emailPanel = window.root;
    managers.tutorial.emailCoseBtn = window.close;
    window.close.onClick.add(managers.laptop, &DesktopController::DisableEmailPanel);

    auto& inbox = window.body.add<PageList>(450.0f);
    // This entry is added first so that it heads the inbox. Its view is kept because the
    // attachment and LatestReport both need it.
    const LetterView latest = addLetter(inbox, kReportLetter);
    addAttachment(latest.page, managers.laptop, managers.tutorial);
    // The component sits on the window's body, so it is enabled along with the window and not with
    // a single page.
    window.body.add<LatestReport>(latest, managers.objectives);
    // This is the first letter again, without its attachment. It is wanted under the same
    // condition that turns the entry above into the revised letter, so the inbox grows from four
    // letters to five and never lists the first one twice.
    addLetter(inbox, kReportLetter,
              [objectives = Handle<const ObjectiveManager>(managers.objectives)] {
                  return isRevisedReportDue(*objectives);
              });
    for (const Letter& letter : kOlderLetters) addLetter(inbox, letter);
}

} // namespace od

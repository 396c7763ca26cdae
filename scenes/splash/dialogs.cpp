/*
 * Builds the monetization dialogs and the app-open backdrop on one canvas beneath the facade's
 * object, and stores their objects in the facade. Each dialog is a full-screen panel that holds
 * separate cards for the wide and the tall layout, and its orientation-aware component receives
 * references to both. Panels and cards are hidden separately, so a card appears only once both it
 * and its dialog are shown. Components are created before or along with their buttons, since the
 * buttons are either bound to them or handed to them.
 */
#include "scenes/splash/dialogs.h"

#include "monetization/core/no_internet_dialog.h"
#include "monetization/core/quorvex.h"
#include "monetization/services/rate_us_dialogs.h"
#include "scenes/style/loading_view.h"
#include "scenes/style/widgets.h"

namespace od {
namespace {

/// A dialog's card and the places of its two buttons: side by side, or one above the other.
struct DialogLayout {
    Vec2 size;
    Place yes;
    Place no;
    float scale = 1;
};

// The buttons share the bottom row: 50 + 330 + 400 + 50 is 830 of the card's 860 units, which
// leaves a gap of 30 between them.
DialogLayout wideLayout() {
    return {{860, 640},
            alignedTo(anchor::kBottomRight, {-50, 46}, {400, 116}),
            alignedTo(anchor::kBottomLeft, {50, 46}, {330, 116})};
}

/// An upright screen is as many units wide as a level one, so its dialogs are drawn larger.
DialogLayout tallLayout() {
    // The lower button covers 46 to 162 above the bottom edge and the upper one starts at 186, so
    // 24 units part them.
    return {{700, 780},
            alignedTo(anchor::kBottom, {0, 186}, {560, 116}),
            alignedTo(anchor::kBottom, {0, 46}, {560, 116}),
            2.2f};
}

// addPanel leaves its panel hidden at scale 0, ready to be grown. Only the scale is undone here,
// so showing the object is enough; without this the dialog would stay at zero size and its
// backdrop, whose alpha follows the scale, would stay clear.
SceneObject& addDialog(SceneObject& canvas, std::string name) {
    SceneObject& dialog = addPanel(canvas, std::move(name));
    dialog.setLocalScale(Vec3(1));
    return dialog;
}

// The layout's scale goes on the card, not on the dialog, so everything placed inside it keeps the
// same unscaled units in both layouts.
SceneObject& addDialogCard(SceneObject& dialog, const DialogLayout& layout, const char* title,
                           const char* message) {
    SceneObject& card = addCard(dialog, centred({0, 0}, layout.size), title);
    card.hide();
    card.setLocalScale(Vec3(layout.scale));
    // The message takes 320 to 430 below the card's top. In both layouts the buttons begin at 478,
    // as 640 - 162 and 780 - 302, so a change of height here has 48 units to spare.
    addLabel(card, across(anchor::kTop, -320, 110, 60), message, plain(36));
    return card;
}

// With the default size the emblem spans 155 to 305 below the card's top, just clear of the
// message at 320.
Place emblemPlace(float x = 0, float size = 150) {
    return centredOn(anchor::kTop, {x, -230}, Vec2(size));
}

// Called once for each layout with the same component, so whichever card is showing, its buttons
// reach the same NoInternetDialog.
SceneObject& addNoInternetCard(NoInternetDialog& dialog, const DialogLayout& layout) {
    SceneObject& card =
        addDialogCard(dialog.object(), layout, "No connection",
                      "The office is offline. Check your internet connection and try again.");
    addIcon(card, emblemPlace(), icon::kWifiOff, palette::kCoral);
    addRaisedButton(card, "OfflineRetry", layout.yes, palette::kLeaf, "Retry")
        .onClick.add(dialog, &NoInternetDialog::retry);
    addRaisedButton(card, "OfflineQuit", layout.no, palette::kSlate, "Quit")
        .onClick.add(dialog, &NoInternetDialog::quite);
    return card;
}

SceneObject& addFiveStarCard(SceneObject& dialog, const DialogLayout& layout) {
    SceneObject& card = addDialogCard(dialog, layout, "Rate Office Day",
                                      "How is the job so far? Tap a star to tell us.");
    auto& rating = card.add<RateUSManager>();
    // The manager sits on one card but is given the whole dialog, which also holds the backdrop
    // and the other cards.
    rating.parentObj = dialog;
    // Star numbers run from 1 to 5 while filledStars counts from 0, so star 3 has its filled
    // picture at index 2. The offsets are -248, -124, 0, 124 and 248; at 120 wide, neighbours
    // stand 4 units apart.
    for (int stars = 1; stars <= 5; ++stars) {
        SceneObject& star =
            addIcon(card, emblemPlace(124.0f * float(stars - 3), 120), icon::kStar, palette::kMist)
                .object();
        star.name = fmt::format("RateStar{}", stars);
        star.add<Button>();
        auto& model = star.add<EmptyStarModel>();
        model.manager = rating;
        model.currentIndex = stars;
        // The filled star is a child that exactly covers the pale one, so hiding it uncovers the
        // empty look.
        rating.filledStars.emplace_back(
            addIcon(star, filling(), icon::kStar, palette::kMustard).object());
    }
    rating.CloseBtn = addCloseButton(card, "RateClose");
    // This card has a single button, so it borrows only the size of the layout's first button and
    // is centred instead: 400 wide in the wide layout, 560 in the tall one.
    rating.NotNowBtn =
        addRaisedButton(card, "RateLater", alignedTo(anchor::kBottom, {0, 46}, layout.yes.size),
                        palette::kTeal, "Not Now");
    // addRaisedButton returns only the button, and its label lies deeper, under the face, so the
    // label is found by name among the descendants.
    rating.NotNowButtonTxt = rating.NotNowBtn->object().descendant("Label").get<TextLabel>();
    return card;
}

SceneObject& addReviewPromptCard(SceneObject& dialog, const DialogLayout& layout) {
    SceneObject& card = addDialogCard(dialog, layout, "Enjoying the job?",
                                      "A quick review helps other players find Office Day.");
    addIcon(card, emblemPlace(), icon::kStar, palette::kMustard);
    auto& prompt = card.add<RateUSManagerType2>();
    prompt.parentObj = dialog;
    prompt.CloseBtn = addCloseButton(card, "RateClose");
    prompt.ReviewButton = addRaisedButton(card, "RateReview", layout.yes, palette::kLeaf, "Review");
    prompt.NotNowBtn = addRaisedButton(card, "RateLater", layout.no, palette::kSlate, "Not Now");
    return card;
}

} // namespace

void addQuorvexViews(Quorvex& facade) {
    SceneObject& canvas = addCanvas("Dialogs", order::kDialogs, &facade.object());

    SceneObject& rateUs = addDialog(canvas, "RateUsDialog");
    auto& layouts = rateUs.add<RateUsOrientationManager>();
    // All four cards live in one dialog, and each has a manager of its own; the orientation
    // component holds the references by type and layout.
    layouts.LandscapeDialogType1 = addFiveStarCard(rateUs, wideLayout());
    layouts.PortraitDialogType1 = addFiveStarCard(rateUs, tallLayout());
    layouts.LandscapeDialogType2 = addReviewPromptCard(rateUs, wideLayout());
    layouts.PortraitDialogType2 = addReviewPromptCard(rateUs, tallLayout());
    facade.RateUsDialog = rateUs;

    auto& offline = addDialog(canvas, "NoInternetDialog").add<NoInternetDialog>();
    offline.landscape = addNoInternetCard(offline, wideLayout());
    offline.portrait = addNoInternetCard(offline, tallLayout());
    facade.NoInternetDialog = offline.object();

    facade.OpenAdBG = addTitleBackground(canvas, "OpenAdBG");
    // Unlike the panels, a title background is made visible, and it blocks input over the whole
    // screen, so it has to be hidden here.
    facade.OpenAdBG->hide();
    addLogo(*facade.OpenAdBG, anchor::kCentre, {0, 135}, 700);
}

} // namespace od

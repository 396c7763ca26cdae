/*
 * Builds the app-open backdrop, the offline dialog and the rate-us dialog, each on its own canvas
 * under the given root. A canvas starts with a full-screen fill that stops input from reaching
 * what lies beneath, and the dialogs then add a landscape and a portrait card over it. The
 * dialog's component sits on the canvas itself and takes references to the cards. Canvas and cards
 * are hidden independently, so both must be shown before a card can be seen.
 */
#include "scenes/splash/layer_dialogs.h"

#include <string>

#include "monetization/core/no_internet_dialog.h"
#include "monetization/services/rate_us_dialogs.h"
#include "platform/ui/elements.h"

namespace od {
namespace {

// The backdrop's order is the higher of the two, so it also covers a dialog that is already open.
constexpr int kLayerDialogOrder = 1000;
constexpr int kOpenAdBackdropOrder = 1100;

// These colours are separate from the theme's palette. Ink, teal, coral and gold have the same
// values as kNavy, kTeal, kCoral and kMustard there, while the paper differs slightly from kCream;
// a change to the theme does not reach them.
constexpr Color kDialogPaper = Color::hex(0xFFF8EA);
constexpr Color kDialogInk = Color::hex(0x22304A);
constexpr Color kDialogQuiet = Color::hex(0x7C879A);
constexpr Color kDialogTeal = Color::hex(0x1F8A8A);
constexpr Color kDialogCoral = Color::hex(0xF2714B);
constexpr Color kDialogGold = Color::hex(0xF2B53C);

// The cross, star and no-wifi code points equal kClose, kStar and kWifiOff in the theme's icon
// list, and must be drawn with the same icon font.
constexpr char32_t kCrossGlyph = 0xE5CD;
constexpr char32_t kHeartGlyph = 0xE87D;
constexpr char32_t kStarGlyph = 0xE838;
constexpr char32_t kNoWifiGlyph = 0xE648;

/// On a portrait screen a canvas unit is small, so the same card is drawn larger.
struct DialogLayout {
    // Becomes the name of the card's object. On the rate-us canvas both card types use it, so the
    // name alone does not identify a card there.
    const char* name;
    float scale;
};

constexpr DialogLayout kLandscapeLayout{"Landscape", 1};
// At this scale the 960 by 680 card measures 1680 by 1190 canvas units.
constexpr DialogLayout kPortraitLayout{"Portrait", 1.75f};

// The scrim goes in before the callers add their content, which has to lie over it. Hiding the
// canvas first keeps the half-built dialog off the screen.
SceneObject& addBlockingCanvas(SceneObject& root, std::string name, int order,
                               const ImageStyle& fill) {
    SceneObject& canvas = addCanvas(std::move(name), order, &root);
    canvas.hide();
    addImage(canvas, "Scrim", filling(), fill).blocksInput = true;
    return canvas;
}

SceneObject& addDialogCard(SceneObject& canvas, const DialogLayout& layout, std::string title,
                           std::string text) {
    SceneObject& card = addImage(canvas, layout.name, centred({0, 0}, {960, 680}),
                                 {.color = kDialogPaper, .cornerRadius = 48, .shadow = 30})
                            .object();
    card.hide();
    card.setLocalScale(Vec3(layout.scale));
    // Offsets are from the card's centre, whose half height is 340. The title spans -10 to 70 and
    // the text -120 to -20, which leaves 110 to 280 for an icon and -285 to -165 for the buttons.
    addLabel(card, centred({0, 30}, {860, 80}), std::move(title), {58, kDialogInk, Typeface::Bold});
    addLabel(card, centred({0, -70}, {780, 100}), std::move(text), {36, kDialogInk});
    return card;
}

// Callers pass x as -210 and 210 for a pair: at 380 wide, the buttons then span -400 to -20 and 20
// to 400, with 40 units between them. A lone button uses 0.
Button& addDialogButton(SceneObject& card, std::string name, float x, std::string text,
                        Color color) {
    Button& button =
        addButton(card, std::move(name), centred({x, -225}, {380, 120}), {color, kRound});
    addLabel(button.object(), filling(), std::move(text), {42, kWhite, Typeface::Bold});
    return button;
}

// The cross is centred 20 units in from the corner and is 110 wide, so it hangs 35 units outside
// the card on both sides.
Button& addDialogCross(SceneObject& card) {
    Button& cross =
        addButton(card, "RateClose", centredOn(anchor::kTopRight, {-20, -20}, {110, 110}),
                  {kDialogCoral, kRound});
    addIcon(cross.object(), centred({0, 0}, {64, 64}), kCrossGlyph, kWhite);
    return cross;
}

// Both layouts bind their buttons to the one component passed in, so it must exist before any card
// is built.
SceneObject& addOfflineLayout(NoInternetDialog& dialog, const DialogLayout& layout) {
    SceneObject& card = addDialogCard(
        dialog.object(), layout, "No internet",
        "Office Day needs a connection. Check your Wi-Fi or mobile data, then try again.");
    addIcon(card, centred({0, 195}, {170, 170}), kNoWifiGlyph, kDialogCoral);
    addDialogButton(card, "OfflineQuit", -210, "Quit", kDialogQuiet)
        .onClick.add(dialog, &NoInternetDialog::quite);
    addDialogButton(card, "OfflineRetry", 210, "Retry", kDialogTeal)
        .onClick.add(dialog, &NoInternetDialog::retry);
    return card;
}

// Builds one five-star card with its own manager, and links each star back to that manager by
// number.
SceneObject& addStarsLayout(SceneObject& canvas, const DialogLayout& layout) {
    SceneObject& card =
        addDialogCard(canvas, layout, "How is your day going?", "Tap a star to rate Office Day.");
    auto& manager = card.add<RateUSManager>();
    for (int stars = 1; stars <= 5; ++stars) {
        // The centres run from -300 to 300 in steps of 150, so stars 140 wide leave gaps of 10 and
        // the row ends at 370, inside the card's half width of 480.
        const Place place = centred({150.0f * float(stars - 3), 190}, {140, 140});
        // The button itself is clear and serves as the tap area; the two star icons inside it give
        // the look.
        SceneObject& star =
            addButton(card, "RateStar" + std::to_string(stars), place, {kClear}).object();
        addIcon(star, filling(), kStarGlyph, kDialogQuiet.withAlpha(0.3f));
        // Added after the faint star and in the same place, so it covers that star while shown.
        // Star n is stored at index n - 1, though currentIndex counts from 1.
        manager.filledStars.emplace_back(
            addIcon(star, filling(), kStarGlyph, kDialogGold).object());
        auto& model = star.add<EmptyStarModel>();
        model.manager = manager;
        model.currentIndex = stars;
    }
    manager.NotNowBtn = addDialogButton(card, "RateLater", 0, "Not Now", kDialogTeal);
    // addDialogButton returns the button alone, so its text has to be looked up by object name.
    manager.NotNowButtonTxt = manager.NotNowBtn->object().descendant("Label").get<TextLabel>();
    manager.CloseBtn = addDialogCross(card);
    // The manager is given the whole canvas, scrim included, not merely its own card.
    manager.parentObj = canvas;
    return card;
}

// The buttons get no click handlers here; the manager receives references to them instead.
SceneObject& addPromptLayout(SceneObject& canvas, const DialogLayout& layout) {
    SceneObject& card =
        addDialogCard(canvas, layout, "Enjoying Office Day?", "A quick review would make our day.");
    addIcon(card, centred({0, 195}, {170, 170}), kHeartGlyph, kDialogCoral);
    auto& manager = card.add<RateUSManagerType2>();
    manager.NotNowBtn = addDialogButton(card, "RateLater", -210, "Not Now", kDialogQuiet);
    manager.ReviewButton = addDialogButton(card, "RateReview", 210, "Review", kDialogTeal);
    manager.CloseBtn = addDialogCross(card);
    manager.parentObj = canvas;
    return card;
}

} // namespace

SceneObject& addOpenAdBackdrop(SceneObject& root) {
    SceneObject& canvas = addBlockingCanvas(root, "OpenAdBG", kOpenAdBackdropOrder,
                                            {.color = kDialogTeal, .bottomColor = kDialogInk});
    // 720 by 563 keeps the picture's proportion of 900 to 704, the same one that addLogo uses;
    // change both numbers together.
    addPicture(canvas, centred({0, 0}, {720, 563}), "images/logo.png");
    return canvas;
}

SceneObject& addNoInternetDialog(SceneObject& root) {
    SceneObject& canvas = addBlockingCanvas(root, "NoInternetDialog", kLayerDialogOrder,
                                            {kDialogInk.withAlpha(0.7f)});
    // The component is added to the canvas, so its object() is the canvas and the cards built from
    // it land over the scrim.
    auto& dialog = canvas.add<NoInternetDialog>();
    dialog.landscape = addOfflineLayout(dialog, kLandscapeLayout);
    dialog.portrait = addOfflineLayout(dialog, kPortraitLayout);
    return canvas;
}

SceneObject& addRateUsDialog(SceneObject& root) {
    SceneObject& canvas =
        addBlockingCanvas(root, "RateUsDialog", kLayerDialogOrder, {kDialogInk.withAlpha(0.7f)});
    auto& layouts = canvas.add<RateUsOrientationManager>();
    // Type 1 is the card with stars and type 2 the plain review prompt. All four stay hidden after
    // this call.
    layouts.LandscapeDialogType1 = addStarsLayout(canvas, kLandscapeLayout);
    layouts.PortraitDialogType1 = addStarsLayout(canvas, kPortraitLayout);
    layouts.LandscapeDialogType2 = addPromptLayout(canvas, kLandscapeLayout);
    layouts.PortraitDialogType2 = addPromptLayout(canvas, kPortraitLayout);
    return canvas;
}

} // namespace od

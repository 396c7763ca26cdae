/*
 * Builds the canvases that the local services show: banners, full-screen ads, dialogs and toasts.
 * Each starts from openCanvas(), which sets its drawing order and keeps it across scenes, and is
 * filled from shared pieces such as the test badge. The banner and the dialog connect their own
 * buttons, while the full-screen view hands its buttons and status label to the caller.
 */
#include "platform/standins/views.h"

#include "platform/ui/canvas.h"

namespace od {
namespace {

constexpr Color kNight = Color::hex(0x141A26);
constexpr Color kSlate = Color::hex(0x27324A);
constexpr Color kMist = Color::hex(0xB8C2D6);
constexpr Color kAccent = Color::hex(0x4C8DF6);
constexpr Color kBadge = Color::hex(0xFFD166);

constexpr char32_t kCloseIcon = 0xE5CD;
constexpr char32_t kPictureIcon = 0xE3F4;
constexpr float kScreenMargin = 8;

// Every view goes through here. Without keepAcrossScenes() a view would not outlast a scene
// change, as the views are meant to.
SceneObject& openCanvas(std::string name, int order) {
    SceneObject& canvas = addCanvas(std::move(name), order);
    canvas.get<Canvas>()->isSystem = true;
    canvas.keepAcrossScenes();
    return canvas;
}

void addTestBadge(SceneObject& parent, const Place& place) {
    const Image& badge = addImage(parent, "Badge", place, {kBadge, kRound});
    // The letters take 0.6 of the badge's height: a badge 34 high gets text of size 20.4.
    addLabel(badge.object(), filling(), "TEST", {place.size.y * 0.6f, kNight, Typeface::Bold});
}

Button& addTextButton(SceneObject& parent, const std::string& name, const Place& place,
                      const std::string& text, Color color) {
    Button& button = addButton(parent, name, place, {color, kRound});
    addLabel(button.object(), filling(), text, {36, kWhite, Typeface::Bold});
    return button;
}

} // namespace

Button& drawSmallAd(SceneObject& area, Vec2 size, const std::string& caption) {
    Button& ad = addButton(area, "TestAd", filling(), {kSlate, 14, kNight});
    // A low ad has no room for a picture, so badge and caption share one line. The badge ends at
    // 16 + 84 = 100, and the caption's margin of 108 clears it.
    if (size.y < 150) {
        addTestBadge(ad.object(), alignedTo(anchor::kLeft, {16, 0}, {84, 34}));
        addLabel(ad.object(), filling(108, 0, 12, 0), caption, {26, kMist});
    } else {
        addTestBadge(ad.object(), alignedTo(anchor::kTopLeft, {16, -16}, {84, 34}));
        // Icon and caption scale with the height: at 250 the icon is 90 wide and high, and the
        // caption is placed at 30.
        addIcon(ad.object(), centred({0, 20}, Vec2(size.y * 0.36f)), kPictureIcon, kAccent);
        addLabel(ad.object(), across(anchor::kBottom, size.y * 0.12f, 44), caption, {28, kMist});
    }
    return ad;
}

SceneObject& openBannerView(Vec2 anchor, Vec2 size, const std::string& caption, Action onClick) {
    SceneObject& canvas = openCanvas("BannerView", kBannerOrder);
    // Pushes the banner away from the edge that it is anchored to: per axis, anchor 0 gives 8, 0.5
    // gives 0 and 1 gives -8.
    const Vec2 inwards = (1.0f - 2.0f * anchor) * kScreenMargin;
    SceneObject& area = addArea(canvas, "Banner", alignedTo(anchor, inwards, size));
    drawSmallAd(area, size, caption).onClick.add(canvas, std::move(onClick));
    return canvas;
}

FullScreenView openFullScreenView(const std::string& caption) {
    SceneObject& canvas = openCanvas("FullScreenAd", kFullScreenAdOrder);
    // Covers the whole canvas and takes the input, so that presses beside the card do not reach
    // the game.
    addImage(canvas, "Backdrop", filling(), {kNight}).blocksInput = true;
    SceneObject& card =
        addImage(canvas, "Card", centred({0, 0}, {900, 640}), {kSlate, 36}).object();
    addTestBadge(card, alignedTo(anchor::kTopLeft, {32, -32}, {130, 52}));
    addIcon(card, centred({0, 150}, {190, 190}), kPictureIcon, kAccent);
    addLabel(card, centred({0, 0}, {820, 80}), caption, {56, kWhite, Typeface::Bold});
    addLabel(card, centred({0, -75}, {820, 50}), "A real advertisement would play here.",
             {32, kMist});

    Button& visit =
        addTextButton(card, "AdVisit", centred({0, -205}, {340, 96}), "Learn more", kAccent);
    // Starts empty; the caller writes to it through the returned view.
    TextLabel& status =
        addLabel(canvas, across(anchor::kBottom, 90, 60), "", {38, kBadge, Typeface::Bold});
    // Neither this button nor "AdVisit" has a handler yet. The caller adds both, and must also
    // destroy the root, as nothing here closes the view.
    Button& close = addButton(
        canvas, "AdClose", alignedTo(anchor::kTopRight, {-40, -40}, {120, 120}), {kSlate, kRound});
    addIcon(close.object(), centred({0, 0}, {68, 68}), kCloseIcon, kWhite);
    return {canvas, close, visit, status};
}

void openServiceDialog(const std::string& title, const std::string& text, DialogChoice decline,
                       DialogChoice accept) {
    SceneObject& canvas = openCanvas("ServiceDialog", kServiceDialogOrder);
    // Half-transparent, so the game stays visible, but it takes the input: only the two buttons
    // can end the dialog.
    addImage(canvas, "Scrim", filling(), {kBlack.withAlpha(0.55f)}).blocksInput = true;
    SceneObject& card =
        addImage(canvas, "Card", centred({0, 0}, {900, 500}), {kSlate, 36}).object();
    addTestBadge(card, alignedTo(anchor::kTopLeft, {28, -28}, {100, 40}));
    addLabel(card, centred({0, 130}, {800, 70}), title, {50, kWhite, Typeface::Bold});
    addLabel(card, centred({0, 10}, {780, 140}), text, {32, kMist});

    // Used once for each choice, since it moves the action out of it. The choices are parameters
    // taken by value, so the caller's copies are not touched.
    const auto offer = [&](DialogChoice& choice, float x, Color color) {
        addTextButton(card, choice.name, centred({x, -150}, {360, 104}), choice.text, color)
            .onClick.add(canvas, [&canvas, action = std::move(choice.action)] {
                // The dialog is hidden and destroyed before the action runs, so one that opens
                // another view does not find this one still showing.
                canvas.hide();
                canvas.destroy();
                action();
            });
    };
    // Each button is 360 wide, so they reach from -380 to -20 and from 20 to 380: a gap of 40,
    // inside a card that ends at 450 on either side.
    offer(decline, -200, kNight);
    offer(accept, 200, kAccent);
}

SceneObject& openToastView(const std::string& text) {
    // Nothing here removes the toast again; the caller gets the canvas and has to destroy it.
    SceneObject& canvas = openCanvas("Toast", kToastOrder);
    const Image& pill = addImage(canvas, "Pill", alignedTo(anchor::kBottom, {0, 60}, {1180, 80}),
                                 {kNight.withAlpha(0.92f), kRound});
    addLabel(pill.object(), filling(8), text, {30});
    return canvas;
}

} // namespace od

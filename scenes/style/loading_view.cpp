/*
 * Draws the title background, the logo and the loading bar that the splash and the scenes' loading
 * screens share. addLoadingView stacks the parts and returns references to them; the objects
 * themselves belong to the canvas. addLoadingScreen adds a tip and a controller to that view, and
 * starts it hidden.
 */
#include "scenes/style/loading_view.h"

#include "game/ui/loading_screen.h"
#include "scenes/style/widgets.h"

namespace od {

SceneObject& addTitleBackground(SceneObject& canvas, std::string name) {
    Image& sky = addImage(canvas, std::move(name), filling(),
                          {.color = lighter(palette::kTeal, 0.08f), .bottomColor = palette::kNavy});
    sky.blocksInput = true;

    // A skyline along the bottom edge, wide enough for the widest screen.
    constexpr std::array kHeights{150, 250, 110, 200, 300, 130, 180, 90,  120, 80,
                                  110, 90,  170, 130, 280, 190, 120, 240, 160};
    // The pitch of the buildings: each is 10 units narrower, which leaves the gaps.
    constexpr float kWidth = 136;
    // Centres the row: 19 buildings put the first at -1224 and the last at 1224.
    float x = -kWidth * (kHeights.size() - 1) / 2;
    for (const int height : kHeights) {
        addBox(sky.object(), alignedTo(anchor::kBottom, {x, 0}, {kWidth - 10, height}),
               darker(palette::kNavy, 0.18f), 0);
        // Windows start 40 up and repeat every 56, stopping short of the roof. A building of 150
        // gets them at 40 and 96.
        for (int y = 40; y < height - 20; y += 56) {
            // A fixed rule scatters the windows yet gives the same picture each time: for height
            // 150, 40 + 150 leaves a remainder and goes left, while 96 + 150 divides by 3 and goes
            // right.
            const float side = (height + y) % 3 == 0 ? 24 : -24;
            addBox(sky.object(), centredOn(anchor::kBottom, {x + side, y}, {24, 26}),
                   palette::kMustard.withAlpha(0.35f), 0);
        }
        x += kWidth;
    }
    return sky.object();
}

Image& addLogo(SceneObject& parent, Vec2 anchor, Vec2 offset, float width) {
    // The picture's proportion, so callers choose only the width: 700 wide gives a height of about
    // 548.
    constexpr float kAspect = 900.0f / 704;
    return addPicture(parent, centredOn(anchor, offset, {width, width / kAspect}),
                      "images/logo.png");
}

LoadingView addLoadingView(SceneObject& canvas) {
    SceneObject& root = addTitleBackground(canvas, "LoadingPanel");
    SceneObject& logo = addLogo(root, anchor::kCentre, {0, 135}, 700).object();
    SceneObject& track =
        addBox(root, centred({0, -220}, {900, 48}), darker(palette::kNavy, 0.35f), kRound).object();
    return {
        root, logo,
        addImage(track, "Bar", filling(7), {palette::kMustard, kRound, palette::kCoral}),
        addLabel(root, centred({75, -290}, {300, 50}), "Loading", bold(38, kWhite, Align::Left))};
}

LoadingScreen& addLoadingScreen(std::string tip) {
    SceneObject& canvas = addCanvas("Loading", order::kLoading);
    const LoadingView view = addLoadingView(canvas);
    addLabel(view.root, centred({0, -360}, {1100, 44}), std::move(tip), plain(30, palette::kSand));
    // Only the panel is hidden. The controller goes on the canvas, which stays shown.
    view.root.hide();

    auto& screen = canvas.add<LoadingScreen>();
    screen.LoadingScreenPanel = view.root;
    screen.FillBar = view.bar;
    screen.loadingText = view.caption;
    return screen;
}

} // namespace od

/*
 * Builds the shop app, with one offer on the left and a column of sold-out goods on the right.
 * Only the watering can has a button, which calls BuyWateringCan on DesktopController. That
 * controller also gets the can's animation and the "Bought" chip, so it can react to a purchase.
 * The other goods are decoration from a constant table.
 */
#include <array>

#include "platform/tween/object_tweens.h"
#include "scenes/gameplay/laptop/windows.h"

namespace od {
namespace {

struct Good {
    const char* name;
    const char* picture;
};

constexpr std::array kSoldOutGoods{
    Good{"Desk lamp", "images/shop_lamp.png"},
    Good{"Team mug", "images/shop_mug.png"},
    Good{"Rubber plant", "images/shop_plant.png"},
};

// Adds the picture of the can and the component that rocks it, and returns that component for the
// laptop to keep.
TweenAnimation& addRockingCan(SceneObject& offer) {
    constexpr float kSwing = 0.9f;
    SceneObject& can =
        addPicture(offer, centredOn(anchor::kLeft, {230, 10}, {420, 420}), "images/shop_can.png")
            .object();
    // The swings start from this pose. The can tilts between 5 and -7 degrees while it grows from
    // 0.9 to 1. Both take 0.9 s each way, so they stay in step and repeat every 1.8 s.
    can.setLocalEuler({0, 0, 5});
    can.setLocalScale(Vec3(0.9f));

    // Both movements share this easing and endless return, so that they cannot drift apart in
    // style.
    const auto swinging = [](Tween& tween) -> Tween& {
        return tween.ease(Ease::InOutSine).loops(Tween::kEndless, LoopType::BackAndForth);
    };
    auto& animation = can.add<TweenAnimation>();
    // The recipes are functions, not running tweens: each makes its tween when called, for the
    // object it is given. They capture by copy because the locals here are gone by then.
    animation.recipes = {
        [=](SceneObject& self) -> Tween& { return swinging(tweenScale(self, Vec3(1), kSwing)); },
        [=](SceneObject& self) -> Tween& {
            return swinging(tweenEuler(self, {0, 0, -7}, kSwing, Space::Local));
        }};
    return animation;
}

void addOffer(SceneObject& body, DesktopController& laptop, TutorialController& tutorial) {
    // The right inset of 540 leaves room for the goods, a column 520 wide and a gap of 20.
    SceneObject& offer = addBox(body, filling(0, 0, 540, 0), kWhite, 20).object();
    laptop.itemAnimation = addRockingCan(offer);

    // The details start at 480, clear of the can, which at full size reaches from 20 to 440.
    SceneObject& details = addArea(offer, "Details", filling(480, 36, 36, 36));
    addLabel(details, across(anchor::kTop, 0, 64), "Watering can",
             bold(54, palette::kNavy, Align::Left));
    addLabel(details, across(anchor::kTop, -72, 120),
             "Holds enough for four thirsty plants. Delivered to the supply cabinet today.",
             plain(29, palette::kSlate, Align::Left));
    addPicture(details, alignedTo(anchor::kLeft, {0, -36}, {76, 76}), "images/coin.png");
    // The price is read from the controller's own constant, so a change there shows here as well.
    addLabel(details, alignedTo(anchor::kLeft, {86, -36}, {130, 76}),
             std::to_string(DesktopController::kWateringCanPrice),
             bold(56, palette::kNavy, Align::Left));
    laptop.itemPurchased =
        addDoneChip(details, alignedTo(anchor::kRight, {0, -36}, {220, 64}), "Bought");

    // It stays after the purchase: every visit to the shop ends with a tap on it.
    Button& buy = addRaisedButton(details, "Buy", across(anchor::kBottom, 0, 124), palette::kLeaf,
                                  "Order", icon::kCart);
    buy.onClick.add(laptop, &DesktopController::BuyWateringCan);
    tutorial.wateringcanBuyArrow = addPointerArrow(buy.object(), anchor::kLeft);
}

void addSoldOutGoods(SceneObject& body) {
    float y = 0;
    for (const Good& good : kSoldOutGoods) {
        SceneObject& row =
            addBox(body, alignedTo(anchor::kTopRight, {0, y}, {520, 164}), palette::kSand, 20)
                .object();
        addPicture(row, alignedTo(anchor::kLeft, {24, 0}, {132, 132}), good.picture)
            .setColor(kWhite.withAlpha(0.7f));
        addLabel(row, filling(184, 36, 16, 80), good.name, bold(36, palette::kNavy, Align::Left));
        addLabel(row, filling(184, 86, 16, 36), "Sold out", bold(28, palette::kCoral, Align::Left));
        // Each row is 164 high and a step is 178, which leaves 14 between rows. They begin at 0,
        // -178 and -356.
        y -= 178;
    }
}

} // namespace

void addShopWindow(SceneObject& desktop, Managers& managers) {
    const AppWindow window = addAppWindow(desktop, apps::kShop);
    managers.laptop.shopPanel = window.root;
    // The tutorial holds the same close button that the handler below is bound to.
    managers.tutorial.shopCoseBtn = window.close;
    window.close.onClick.add(managers.laptop, &DesktopController::DisableShopPanel);

    addOffer(window.body, managers.laptop, managers.tutorial);
    addSoldOutGoods(window.body);
}

} // namespace od

/*
 * Holds the look shared by the scenes: colours, canvas orders, icon code points and text styles.
 * All of it is constexpr, so it can be used in other constants and costs nothing to set up at run
 * time. Widgets take these values as arguments, and some also give them meaning, such as the dark
 * text that raised buttons use on kMustard.
 */
#pragma once

#include "platform/text/text_layout.h"

namespace od {

namespace palette {
// The default text colour of both styles below, so text on a dark ground needs its colour passed
// explicitly.
inline constexpr Color kNavy = Color::hex(0x22304A);
inline constexpr Color kSlate = Color::hex(0x66738C);
inline constexpr Color kMist = Color::hex(0xC9CFDA);
inline constexpr Color kCream = Color::hex(0xFFF8EC);
inline constexpr Color kSand = Color::hex(0xF3E6CF);
inline constexpr Color kTeal = Color::hex(0x1F8A8A);
inline constexpr Color kCoral = Color::hex(0xF2714B);
inline constexpr Color kMustard = Color::hex(0xF2B53C);
inline constexpr Color kLeaf = Color::hex(0x4BAE5B);
inline constexpr Color kWood = Color::hex(0xC98A4B);
} // namespace palette

// The white takes the colour's own alpha, so blending changes the shade but not the transparency.
// A larger share moves it nearer to white.
constexpr Color lighter(Color color, float by = 0.15f) {
    return blend(color, kWhite.withAlpha(color.a), by);
}

// Works like lighter, towards black, and also keeps the alpha. The default share is bigger, which
// sets a button's edge clearly apart from its face.
constexpr Color darker(Color color, float by = 0.25f) {
    return blend(color, kBlack.withAlpha(color.a), by);
}

/// The canvases, from the bottom up. Banners lie at 900, and the outside services' other views from
/// 2000.
namespace order {
// A higher order is drawn over a lower one, so a new canvas must be given a number between the
// ones it should cover and the ones that should cover it.
inline constexpr int kControls = 0;
inline constexpr int kStations = 10;
inline constexpr int kStatus = 20;
inline constexpr int kPanels = 30;
inline constexpr int kReward = 40;
// Between the reward and the loading screen: the cash stays visible over a reward, but loading
// still covers it.
inline constexpr int kCash = 45;
// Covers the game's own canvases, yet stays beneath the banners.
inline constexpr int kLoading = 50;
inline constexpr int kDialogs = 1000; // Above the banners.
} // namespace order

/// Code points in the icon font.
namespace icon {
// These lie in Unicode's private use area, so they mean nothing outside the icon font. None may be
// 0, because addRaisedButton reads 0 as no icon.
inline constexpr char32_t kApps = 0xE5C3;
inline constexpr char32_t kArrowUp = 0xE5D8;
inline constexpr char32_t kBattery = 0xE1A4;
inline constexpr char32_t kBatteryAlert = 0xE19C;
inline constexpr char32_t kCalendar = 0xE878;
inline constexpr char32_t kCart = 0xE8CC;
inline constexpr char32_t kCheck = 0xE5CA;
inline constexpr char32_t kClose = 0xE5CD;
inline constexpr char32_t kCoffee = 0xE541;
inline constexpr char32_t kDocument = 0xE873;
inline constexpr char32_t kDownload = 0xE2C4;
inline constexpr char32_t kFlag = 0xE153;
inline constexpr char32_t kFolder = 0xE2C7;
inline constexpr char32_t kGames = 0xE021;
inline constexpr char32_t kHand = 0xE925;
inline constexpr char32_t kHome = 0xE88A;
inline constexpr char32_t kLogIn = 0xEA77;
inline constexpr char32_t kLook = 0xE8F4;
inline constexpr char32_t kMail = 0xE158;
inline constexpr char32_t kMoon = 0xE3A8;
inline constexpr char32_t kMusic = 0xE405;
inline constexpr char32_t kPhoto = 0xE3F4;
inline constexpr char32_t kPlay = 0xE037;
inline constexpr char32_t kPrinter = 0xE8AD;
inline constexpr char32_t kSettings = 0xE8B8;
inline constexpr char32_t kSheet = 0xE265;
inline constexpr char32_t kShield = 0xE8E8;
inline constexpr char32_t kShop = 0xEA12;
inline constexpr char32_t kSlides = 0xE41B;
inline constexpr char32_t kSound = 0xE050;
inline constexpr char32_t kStar = 0xE838;
inline constexpr char32_t kSun = 0xE430;
inline constexpr char32_t kTap = 0xE913;
inline constexpr char32_t kTasks = 0xE85D;
inline constexpr char32_t kVibration = 0xE62D;
inline constexpr char32_t kVideo = 0xE63A;
inline constexpr char32_t kWalk = 0xE536;
inline constexpr char32_t kWifi = 0xE63E;
inline constexpr char32_t kWifiOff = 0xE648;
} // namespace icon

// The size is in the units of the canvas, so a scaled card scales its text too.
constexpr TextStyle bold(float size, Color color = palette::kNavy, Align align = Align::Centre) {
    return {size, color, Typeface::Bold, align};
}

constexpr TextStyle plain(float size, Color color = palette::kNavy, Align align = Align::Centre) {
    return {size, color, Typeface::Regular, align};
}

} // namespace od

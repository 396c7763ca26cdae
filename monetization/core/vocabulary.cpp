/*
 * Turns enum values and booleans into text, mostly by using the enumerator's number as an index
 * into a list of strings. Nothing ties a list to its enum but their order, so an enumerator added
 * or moved in the header needs the same change here.
 */
#include "monetization/core/vocabulary.h"

#include <initializer_list>

namespace od {
namespace {

// There is no range check, so each list must cover its whole enum. LevelStatus::LevelSkip is 3 and
// gives the fourth string.
template <class Enum>
std::string pick(Enum value, std::initializer_list<const char*> names) {
    return std::data(names)[static_cast<std::size_t>(value)];
}

} // namespace

// These strings are also the keys by which parsePlacementDocument finds the groups.
std::string nameOf(Placeholders value) {
    return pick(value,
                {"Default", "Menu", "Selection", "Selection1", "LevelComplete", "LevelFailed",
                 "GamePlay", "GamePlay1", "AdBreak", "Revive", "Reward", "SkipLevel", "Shop"});
}

std::string nameOf(LevelStatus value) {
    return pick(value, {"LevelStart", "LevelFailed", "LevelComplete", "LevelSkip"});
}

std::string nameOf(LevelType value) {
    return pick(value, {"Classic", "Boss", "Multiplayer", "Challenge", "MetaGame", "Puzzle",
                        "Mode1", "Mode2", "Mode3"});
}

std::string nameOf(LevelFailReason value) {
    return pick(value, {"NotApplicable", "OutOfTime", "OutOfMoves", "Collided", "OutOfHealth"});
}

std::string nameOf(PowerUpNames value) {
    // Enumerators count from zero and the names from one: PowerUp1 has the value 0 and gives
    // "PowerUp1".
    return "PowerUp" + std::to_string(static_cast<int>(value) + 1);
}

std::string nameOf(AdFormats value) {
    return pick(value, {"Banner", "MedRect", "OpenAd", "Interestitial", "RewardedVideo",
                        "RewardedInterestitial", "NativeAds"});
}

std::string nameOf(AdStatus value) {
    return pick(value, {"AdRequest", "AdClick", "AdPaid", "AdFailedToShow", "ShowAdRequested",
                        "AdFailedToShowIsNull"});
}

std::string nameOf(bool value) {
    return value ? "True" : "False";
}

std::string lowerCaseNameOf(bool value) {
    return value ? "true" : "false";
}

} // namespace od

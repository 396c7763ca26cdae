#pragma once

#include <cstddef>
#include <string>

namespace od {

// The names of these members are sent to the services as text, and key the placement document.

enum class Placeholders {
    Default,
    Menu,
    Selection,
    Selection1,
    LevelComplete,
    LevelFailed,
    GamePlay,
    GamePlay1,
    AdBreak,
    Revive,
    Reward,
    SkipLevel,
    Shop
};
enum class LevelStatus { LevelStart, LevelFailed, LevelComplete, LevelSkip };
enum class LevelType {
    Classic,
    Boss,
    Multiplayer,
    Challenge,
    MetaGame,
    Puzzle,
    Mode1,
    Mode2,
    Mode3
};
enum class LevelFailReason { NotApplicable, OutOfTime, OutOfMoves, Collided, OutOfHealth };
enum class PowerUpNames {
    PowerUp1,
    PowerUp2,
    PowerUp3,
    PowerUp4,
    PowerUp5,
    PowerUp6,
    PowerUp7,
    PowerUp8,
    PowerUp9,
    PowerUp10
};
enum class AdFormats {
    Banner,
    MedRect,
    OpenAd,
    Interestitial,
    RewardedVideo,
    RewardedInterestitial,
    NativeAds
};
enum class AdStatus {
    AdRequest,
    AdClick,
    AdPaid,
    AdFailedToShow,
    ShowAdRequested,
    AdFailedToShowIsNull
};

inline constexpr std::size_t kPlacementCount = static_cast<std::size_t>(Placeholders::Shop) + 1;

std::string nameOf(Placeholders value);
std::string nameOf(LevelStatus value);
std::string nameOf(LevelType value);
std::string nameOf(LevelFailReason value);
std::string nameOf(PowerUpNames value);
std::string nameOf(AdFormats value);
std::string nameOf(AdStatus value);

/// "True" or "False", as the log has them.
std::string nameOf(bool value);
/// "true" or "false", as most event parameters have them.
std::string lowerCaseNameOf(bool value);

} // namespace od

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/playtest/mischief.h"
#include "tools/playtest/referee.h"
#include "tools/playtest/robot.h"

namespace od {

struct PlayStyle {
    static constexpr double kSightseeingPause = 3;

    Claim claim = Claim::Plain;
    bool chaos = false;
    std::uint64_t seed = 1;
    /// Pauses before each tap, and also opens the panels that the day does not need.
    bool sightseeing = false;
};

/// The robot at a game that has been launched, with the referee looking on.
class Playthrough {
public:
    /// `playFrame` plays one frame of the game.
    Playthrough(const PlayStyle& style, Action playFrame);

    /// These log an error and return false when the game makes no progress for two minutes.
    [[nodiscard]] bool playUntil(const std::function<bool()>& goal);
    /// Stops on the last day-end panel, once the cash has landed.
    [[nodiscard]] bool playDays(int days);

    const Score& score() const { return referee_.score(); }
    /// Takes the robot's fingers off the screen, for somebody else to play.
    void letGo() { robot_.interrupt(); }

private:
    void reportDeadEnd() const;

    Action playFrame_;
    Robot robot_;
    std::optional<Mischief> mischief_;
    Referee referee_;
};

} // namespace od

#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace od {

struct Score {
    int days = 0;
    int objectives = 0;
    int tasks = 0;
    /// Rewards that were paid double, in the days that were finished.
    int doubled = 0;
    int coins = 0;
};

// What can be seen to happen in a day, in the order it is seen.
namespace seen {

struct DayBegan {
    int cash;
    /// For an objective, and for the watering can.
    int reward;
    int canPrice;
};
/// Something was done that completes the task at hand: its button, or entering its place.
struct TaskTried {};
struct TaskEnded {
    std::string task;
    std::string objective;
};
/// Numbered from 1, as the review gate counts.
struct ObjectiveEnded {
    int number;
};
/// The coins of one or more rewards set off together.
struct RewardsSetOff {
    int rewards;
};
/// The first coin of the oldest flight that was still on its way arrived, and its credit
/// follows at once.
struct RewardsLanded {};
/// A claim's video, or the ad in its place, is on its way.
struct VideoRequested {};
/// A rewarded video ran until it said that the reward was earned.
struct VideoWatched {};
/// The shop's buy button was tapped.
struct CanBought {};
struct ReviewAsked {
    int objective;
};
/// The balance after a frame.
struct Cash {
    int cash;
};
struct DaySettled {};
/// The day's scene is gone before its end.
struct DayLeft {};

} // namespace seen

using Happening =
    std::variant<seen::DayBegan, seen::TaskTried, seen::TaskEnded, seen::ObjectiveEnded,
                 seen::RewardsSetOff, seen::RewardsLanded, seen::VideoRequested, seen::VideoWatched,
                 seen::CanBought, seen::ReviewAsked, seen::Cash, seen::DaySettled, seen::DayLeft>;

/// Judges days by what happened in them, and keeps the score. It reckons the cash from the
/// rewards, the doubles and the purchase that it saw, so it holds at the limit of the balance too.
class Scorebook {
public:
    void note(const Happening& happening);

    const Score& score() const { return score_; }
    /// The faults found since the last call, one sentence each.
    std::vector<std::string> takeFaults() { return std::exchange(faults_, {}); }

private:
    struct Day {
        int cash;
        int reward;
        int canPrice;
        bool taskTried = false;
        int objectivesEnded = 0;
        int rewardsSetOff = 0;
        /// The rewards of each flight that is not yet paid, oldest first. Flights are counted
        /// from the day's first.
        std::deque<int> flights;
        int flightsPaid = 0;
        int flightsLanded = 0;
        int videosRequested = 0;
        int videosWatched = 0;
        int doubles = 0;
        bool canPaidFor = false;
        bool spendOwed = false;
        /// The objectives that still owe the review gate its question, in order.
        std::deque<int> reviewsOwed;
        std::vector<int> reviewsAsked;
    };
    /// How a change of the balance came about.
    struct Reading {
        int flights;
        int doubles;
        bool spent;
    };

    void on(const seen::DayBegan& began);
    void on(const seen::TaskTried& tried);
    void on(const seen::TaskEnded& ended);
    void on(const seen::ObjectiveEnded& ended);
    void on(const seen::RewardsSetOff& setOff);
    void on(const seen::RewardsLanded& landed);
    void on(const seen::VideoRequested& requested);
    void on(const seen::VideoWatched& watched);
    void on(const seen::CanBought& bought);
    void on(const seen::ReviewAsked& asked);
    void on(const seen::Cash& cash);
    void on(const seen::DaySettled& settled);
    void on(const seen::DayLeft& left);

    std::optional<Reading> read(int before, int after, bool spent) const;
    void take(const Reading& reading);
    /// Credits that the cap swallows show no change.
    void payAtTheCap();
    int rewardsOwed() const;
    void fault(std::string sentence) { faults_.push_back(std::move(sentence)); }

    Score score_;
    std::optional<Day> day_;
    std::vector<std::string> faults_;
};

} // namespace od
